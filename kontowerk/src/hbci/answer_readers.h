// Evaluation of the bank's answers. Each reader unwraps and logs the answer, reads
// its segments and writes what it found into the store; 1 when the answer could
// be evaluated, 0 when it is not an HBCI answer of the expected form. The bank's
// error codes are results, not failures: they come back in the variables.
#pragma once

class CHbciVariableStore;
class MemFile;

int ParseAnswer(MemFile& answer, CHbciVariableStore& store);
int ParseInitAnswer(MemFile& answer, CHbciVariableStore& store);
int ParseDialogEndAnswer(MemFile& answer, CHbciVariableStore& store);
int ParseBalanceAnswer(MemFile& answer, CHbciVariableStore& store);
int ParseStatementAnswer(MemFile& answer, CHbciVariableStore& store);
int ParseTransferAnswer(MemFile& answer, CHbciVariableStore& store);
int ParseDebitAnswer(MemFile& answer, CHbciVariableStore& store);
int ParseCollectiveTransferAnswer(MemFile& answer, CHbciVariableStore& store);
int ParseCollectiveDebitAnswer(MemFile& answer, CHbciVariableStore& store);
