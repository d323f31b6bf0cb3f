// Splits HBCI bytes into segments, data elements and components. Release
// characters are resolved once here, so every text component is stored
// unescaped (and converted from Windows-1252).
#pragma once

#include "hbci/segment.h"

class MemFile;

class CHbciSegmentReader {
 public:
  // Reads the file from its start.
  explicit CHbciSegmentReader(MemFile& file);

  // Reads the next segment; 0 when no further segment could be read.
  int ReadSegment(CHbciSegment& segment);
  // Number of segments readable from the start; the reader is back at the start.
  int CountSegments();
  // Reads all segments into the message, sized for them. 1.
  int ReadMessage(CHbciMessage& message);

 private:
  bool ReadHead(CHbciSegment& segment);
  // Reads the bytes up to one of the stop bytes; false when the file ends first.
  bool ReadUntil(const char* stops, std::string* text, char* stop);
  bool ReadComponents(CHbciSegment& segment);
  bool ReadBinary(std::string* bytes);
  void SkipToSegmentEnd();

  MemFile& file_;
};
