// A fresh folder under the system's temporary folder, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace morvane::assets::testing {

// Copying is deleted because the destructor deletes the tree: a second owner would lose its files
// as soon as the first went out of scope.
class TempFolder {
 public:
  TempFolder() {
    // Null outside a running test, so a TempFolder must be made inside one, not as a global.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    static int made = 0;  // several folders in one test
    // The second folder that test B of suite A makes in process 42 is named
    // morvane_assets_A_B_42_2.
    std::string name = "morvane_assets_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" +
                       std::to_string(::getpid()) + "_" + std::to_string(++made);
    for (char& c : name)
      if (c == '/') c = '_';  // parameterised test names
    path_ = std::filesystem::temp_directory_path() / name;
    // Process ids come round again, so a killed run may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The temporary stream closes at the end of its statement, so the text is written out before the
// function returns.
inline void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace morvane::assets::testing
