// A file with given bytes in the test's temporary folder, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

class TempFile {
 public:
  TempFile(const std::string& name, const std::string& bytes)
      : path_((std::filesystem::temp_directory_path() / ("statements_test_" + name)).string()) {
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~TempFile() { std::filesystem::remove(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
