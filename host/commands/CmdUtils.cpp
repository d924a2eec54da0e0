#include "host/commands/CmdUtils.h"

#include <algorithm>
#include <map>
#include <vector>

#include "host/base/ErrorUtils.h"
#include "host/model/ChangeLog.h"
#include "host/model/DataBase.h"
#include "host/model/ISubject.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

PMString Command::GetName() {
  if (hasName_) return name_;
  if (PMString* made = CreateName()) {
    PMString n = *made;
    delete made;
    return n;
  }
  return PMString("Command", PMString::kNotTranslatable);
}

namespace {

class Sequence final : public ICommandSequence {
 public:
  void SetName(const PMString& name) override { name_ = name; named_ = true; }
  PMString GetName() const override { return name_; }
  void SetUndoability(ICommand::Undoability u) override { undoability_ = u; }
  PMString name_;
  bool named_ = false;
  ICommand::Undoability undoability_ = ICommand::kRegularUndo;
  PMString firstCommand_;  // names an unnamed sequence
  bool hasFirst_ = false;
};

// What is being processed, outermost first.
struct Level {
  Sequence* seq = nullptr;  // nullptr for a command
};
std::vector<Level>& Levels() {
  static std::vector<Level> l;
  return l;
}

void PushSteps(host::ChangeSet&& set, const PMString& name) {
  std::map<host::DataBase*, std::map<UID, host::ObjectState>> byDb;
  for (auto& [key, st] : set) byDb[key.first].emplace(key.second, std::move(st));
  for (auto& [db, states] : byDb)
    if (db->KeepsUndoHistory()) db->History().Push(name, std::move(states));
}

void NoteCommandName(ICommand* cmd) {
  auto& levels = Levels();
  if (levels.empty() || !levels.back().seq || levels.back().seq->hasFirst_) return;
  levels.back().seq->firstCommand_ = cmd->GetName();
  levels.back().seq->hasFirst_ = true;
}

// Ends the innermost level, a sequence: kept or rolled back by the error code.
ErrorCode EndInnermost(bool abort) {
  auto& levels = Levels();
  Sequence* seq = levels.back().seq;
  levels.pop_back();
  ErrorCode err = ErrorUtils::PMGetGlobalErrorCode();
  if (abort || err != kSuccess) {
    host::ChangeLog::Instance().RollBack();
  } else {
    PMString name = seq->named_ ? seq->name_
                    : seq->hasFirst_ ? seq->firstCommand_
                                     : PMString("Command Sequence", PMString::kNotTranslatable);
    PushSteps(host::ChangeLog::Instance().Commit(), name);
    // A sequence inside an unnamed one names it, as a first command would.
    if ((seq->named_ || seq->hasFirst_) && !levels.empty() && levels.back().seq && !levels.back().seq->hasFirst_) {
      levels.back().seq->firstCommand_ = name;
      levels.back().seq->hasFirst_ = true;
    }
  }
  delete seq;
  return err;
}

ErrorCode EndSequence(ICommandSequence* s, bool abort) {
  auto& levels = Levels();
  auto it = std::find_if(levels.begin(), levels.end(), [s](const Level& l) { return l.seq == s; });
  if (!s || it == levels.end()) return kFailure;
  // Only sequences may be ended from here; a command still running above it would be cut short.
  if (std::any_of(it, levels.end(), [](const Level& l) { return l.seq == nullptr; })) return kFailure;
  ErrorCode err = kSuccess;
  while (levels.back().seq != s) EndInnermost(abort);
  err = EndInnermost(abort);
  if (levels.empty()) host::FlushLazyNotifications();
  return err;
}

}  // namespace

namespace CmdUtils {

ICommand* CreateCommand(ClassID cls) { return static_cast<ICommand*>(host::ObjectModel::Instance().CreateObject(cls, IID_ICOMMAND)); }

ErrorCode ProcessCommand(ICommand* cmd) {
  if (!cmd) return kFailure;
  ErrorCode pending = ErrorUtils::PMGetGlobalErrorCode();
  if (pending != kSuccess) return pending;
  InterfacePtr<ICommand> hold(cmd, IID_ICOMMAND);
  NoteCommandName(cmd);
  auto& log = host::ChangeLog::Instance();
  Levels().push_back(Level{});
  log.Open();
  cmd->Do();
  ErrorCode err = ErrorUtils::PMGetGlobalErrorCode();
  if (err == kSuccess) {
    cmd->DoNotify();
    err = ErrorUtils::PMGetGlobalErrorCode();
  }
  Levels().pop_back();
  if (err != kSuccess) log.RollBack();
  else PushSteps(log.Commit(), cmd->GetName());
  if (Levels().empty()) host::FlushLazyNotifications();
  return err;
}

ICommandSequence* BeginCommandSequence() {
  auto* s = new Sequence;
  Levels().push_back(Level{s});
  host::ChangeLog::Instance().Open();
  return s;
}

ErrorCode EndCommandSequence(ICommandSequence* seq) { return EndSequence(seq, false); }

void AbortCommandSequence(ICommandSequence* seq) { EndSequence(seq, true); }

SequenceContext::SequenceContext(const PMString* name) : seq_(BeginCommandSequence()) {
  if (name && seq_) seq_->SetName(*name);
}

SequenceContext::~SequenceContext() { EndCommandSequence(seq_); }

}  // namespace CmdUtils

namespace host {
int32 CommandDepth() { return int32(Levels().size()); }
}  // namespace host
