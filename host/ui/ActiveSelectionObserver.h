#pragma once
// Base of observers of the active selection: attached to the session, told of
// every change of the selection (after the command that made it).
#include "host/model/ISubject.h"

class ISelectionMessage;

class HOST_API ActiveSelectionObserver : public CObserver {
 public:
  explicit ActiveSelectionObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER) : CObserver(boss, attachIID) {}
  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ClassID change, ISubject* subject, PMIID protocol, void* changedBy) override;

 protected:
  virtual void HandleSelectionChanged(const ISelectionMessage* message) = 0;
  virtual void HandleSelectionUpdate(ClassID, ISubject*, PMIID, void*) {}
  virtual void HandleSelectionAttributeChanged(const ISelectionMessage*) {}
};
