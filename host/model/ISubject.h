#pragma once
// Observers of model objects: a subject tells the observers attached to it for
// a protocol about each change, at once or (lazy attachment) after the command
// that made the changes has ended.
#include "host/model/ModelIDs.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/HostIDs.h"

class ISubject;

class IObserver : public IPMUnknown {
 public:
  DECLARE_IID(IID_IOBSERVER);
  // change: the class of the command that changed the subject; changedBy: that command.
  virtual void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) = 0;
  virtual void AutoAttach() = 0;
  virtual void AutoDetach() = 0;
  virtual void SetAttachIID(PMIID iid) = 0;
  virtual PMIID GetAttachIID() const = 0;
  virtual void SetEnabled(bool16 enabled) = 0;
  virtual bool16 IsEnabled() const = 0;
  // After the command: one call per subject and protocol, whatever the number of changes.
  virtual void LazyUpdate(ISubject* theSubject, PMIID protocol, void* data) = 0;
};

class ISubject : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISUBJECT);
  enum AttachType { kRegularAttachment = 0, kLazyAttachment = 1 };
  // The observer is the interface `observerIID` of the given object's boss.
  virtual void AttachObserver(IPMUnknown* observer, PMIID protocol, PMIID observerIID = IID_IOBSERVER,
                              AttachType type = kRegularAttachment) = 0;
  virtual void DetachObserver(IPMUnknown* observer, PMIID protocol, PMIID observerIID = IID_IOBSERVER) = 0;
  virtual bool16 IsAttached(IPMUnknown* observer, PMIID protocol, PMIID observerIID = IID_IOBSERVER) const = 0;
  virtual void ModelChange(ClassID theChange, PMIID protocol, void* changedBy, void* data = nullptr) = 0;
};

// Base of observers.
class HOST_API CObserver : public CPMUnknown<IObserver> {
 public:
  explicit CObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER)
      : CPMUnknown<IObserver>(boss), attachIID_(attachIID) {}
  void Update(ClassID, ISubject*, PMIID, void*) override {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  void SetAttachIID(PMIID iid) override { attachIID_ = iid; }
  PMIID GetAttachIID() const override { return attachIID_; }
  void SetEnabled(bool16 enabled) override { enabled_ = enabled; }
  bool16 IsEnabled() const override { return enabled_; }
  void LazyUpdate(ISubject*, PMIID, void*) override {}

 private:
  PMIID attachIID_;
  bool16 enabled_ = kTrue;
};

namespace host {
// Delivers the lazy notifications collected so far (the host calls it after
// each outermost command or sequence).
HOST_API void FlushLazyNotifications();
}  // namespace host
