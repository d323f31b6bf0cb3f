// The nine messages the library sends. Each presets its numbering variables,
// expands its template from the store and wraps it into out; 1 when both succeed.
#pragma once

class CHbciVariableStore;
class MemFile;

int BuildDialogInit(CHbciVariableStore& store, MemFile& out);
int BuildSynchronization(CHbciVariableStore& store, MemFile& out);
int BuildDialogEnd(CHbciVariableStore& store, MemFile& out);
int BuildBalanceRequest(CHbciVariableStore& store, MemFile& out);
int BuildStatementRequest(CHbciVariableStore& store, MemFile& out);
int BuildTransfer(CHbciVariableStore& store, MemFile& out);
int BuildDebit(CHbciVariableStore& store, MemFile& out);
int BuildCollectiveTransfer(CHbciVariableStore& store, MemFile& out);
int BuildCollectiveDebit(CHbciVariableStore& store, MemFile& out);
