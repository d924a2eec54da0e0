#pragma once
// The file-open chooser. Nobody sits at the screen: whoever answers (a test)
// names the file the user picks, or cancels; without an answer it is cancelled.
#include <vector>

#include "host/base/IDFile.h"
#include "host/base/PMString.h"

class HOST_API SDKFileOpenChooser {
 public:
  void AddFilter(uint32 fileTypeInfoID, const PMString& label);
  void ShowDialog();
  bool16 IsChosen() const { return chosen_; }
  IDFile GetIDFile() const { return file_; }

 private:
  std::vector<uint32> filters_;
  bool16 chosen_ = kFalse;
  IDFile file_;
};

// The folder chooser, answered from the same picks as the file chooser.
class HOST_API SDKFolderChooser {
 public:
  void ShowDialog();
  bool16 IsChosen() const { return chosen_; }
  IDFile GetIDFile() const { return folder_; }

 private:
  bool16 chosen_ = kFalse;
  IDFile folder_;
};

namespace host::ui {
// The user's picks in turn (tests); an empty file cancels the chooser.
class HOST_API FileChoices {
 public:
  explicit FileChoices(std::vector<IDFile> picks);
  ~FileChoices();
  // The next pick (empty when none is left).
  static IDFile Next();

 private:
  std::vector<IDFile> picks_;
  size_t next_ = 0;
  FileChoices* previous_;
};
}  // namespace host::ui
