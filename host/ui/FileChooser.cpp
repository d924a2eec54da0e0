// The file-open chooser, answered by the picks of whoever stands in for the user.
#include "host/ui/FileChooser.h"

namespace host::ui {
namespace {
FileChoices*& Current() {
  static FileChoices* current = nullptr;
  return current;
}
}  // namespace

FileChoices::FileChoices(std::vector<IDFile> picks) : picks_(std::move(picks)), previous_(Current()) {
  Current() = this;
}
FileChoices::~FileChoices() { Current() = previous_; }

IDFile FileChoices::Next() {
  FileChoices* c = Current();
  if (!c || c->next_ >= c->picks_.size()) return {};
  return c->picks_[c->next_++];
}
}  // namespace host::ui

void SDKFileOpenChooser::AddFilter(uint32 fileTypeInfoID, const PMString&) { filters_.push_back(fileTypeInfoID); }

void SDKFolderChooser::ShowDialog() {
  folder_ = host::ui::FileChoices::Next();
  chosen_ = folder_.empty() ? kFalse : kTrue;
}

void SDKFileOpenChooser::ShowDialog() {
  file_ = host::ui::FileChoices::Next();
  chosen_ = file_.empty() ? kFalse : kTrue;
}
