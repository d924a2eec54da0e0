#pragma once
// Dialogs: a window made from a view resource. A modal dialog's Open returns
// once it is closed; nobody sits at the screen, so whoever answers dialogs
// (a test) is told when one opens and works its widgets then.
#include <functional>

#include "host/ui/IControlView.h"
#include "host/ui/UIIDs.h"

class IDialog : public IPMUnknown {
 public:
  DECLARE_IID(IID_IDIALOG);
  enum DialogType { kMovableModal = 1, kModeless = 2 };
  virtual DialogType GetDialogType() const = 0;
  virtual void Open() = 0;
  // How it was closed: true for OK.
  virtual void Close(bool16 ok = kTrue) = 0;
  virtual bool16 IsOpen() const = 0;
  virtual bool16 WasClosedWithOK() const = 0;
  // The dialog's widgets (the root of its tree), not referenced.
  virtual IControlView* GetDialogPanel() const = 0;
};

class IDialogMgr : public IPMUnknown {
 public:
  DECLARE_IID(IID_IDIALOGMGR);
  // A new dialog from a plug-in's view resource, referenced; nullptr when the
  // resource is missing or does not make a dialog.
  virtual IDialog* CreateNewDialog(uint32 rsrcID, PluginID plugin, IDialog::DialogType type) = 0;
  virtual bool16 IsModalDialogOpen() const = 0;
};

namespace host::ui {
// Answers dialogs as they open (tests): the function gets the open dialog and
// may work its widgets and close it; a modal dialog still open afterwards is
// cancelled. Without one, modal dialogs are cancelled at once.
class HOST_API DialogAnswers {
 public:
  using Answer = std::function<void(IDialog*)>;
  explicit DialogAnswers(Answer answer);
  ~DialogAnswers();
  int32 Opened() const { return opened_; }
  // Called by a dialog as it opens.
  static void AnswerOpened(IDialog* dialog);

 private:
  Answer answer_;
  int32 opened_ = 0;
  DialogAnswers* previous_;
};
}  // namespace host::ui
