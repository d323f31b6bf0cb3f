// The PIN/TAN envelope: message head, dummy encryption head, encrypted-data segment
// and message end around the inner message, and the way back for an answer.
#pragma once

class CHbciVariableStore;
class MemFile;

// Wraps the expanded inner message (segments numbered from 2) into out, which is
// emptied first, and writes the plain message to the protocol. 1.
int WrapMessage(const MemFile& inner, CHbciVariableStore& store, MemFile& out);
// Takes the dialog id from the answer's head and puts the inner message into out:
// the decrypted part, or the whole answer when it came unencrypted. 1 when the
// answer is a well-formed HBCI message, else 0.
int UnwrapAnswer(MemFile& answer, MemFile& out, CHbciVariableStore& store);
