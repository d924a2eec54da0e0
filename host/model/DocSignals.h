#pragma once
// Document signals: responders registered for a document service are told,
// in registration order, when a document was made, before an opened document
// is built (after its conversion), after it was opened and before it is closed.
#include "host/model/UIDRef.h"
#include "host/objects/CPMUnknown.h"

constexpr ServiceID kNewDocSignalResponderService{0xE0C};
constexpr ServiceID kBeforeOpenDocSignalResponderService{0xE0D};
constexpr ServiceID kAfterOpenDocSignalResponderService{0xE0F};
constexpr ServiceID kBeforeCloseDocSignalResponderService{0xE19};
constexpr PMIID IID_ISIGNALMGR{0x5E10};             // host
constexpr PMIID IID_IDOCUMENTSIGNALDATA{0xE1E};
constexpr PMIID IID_IRESPONDER{0x5E11};             // host
constexpr PMIID IID_ISIGNALSKIPQUERY{0xE16};        // a yes/no query on the signal's object

// One signal being sent.
class ISignalMgr : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISIGNALMGR);
  virtual ServiceID GetSignalServiceID() const = 0;
};

// The data of a document signal, found on its signal manager.
class IDocumentSignalData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IDOCUMENTSIGNALDATA);
  virtual UIDRef GetDocument() const = 0;
  // The object the signal is about besides the document (the host's command);
  // nullptr when none. A yes from its IID_ISIGNALSKIPQUERY bool data asks
  // responders to pass the signal over.
  virtual IPMUnknown* GetObject() const = 0;
};

class IResponder : public IPMUnknown {
 public:
  DECLARE_IID(IID_IRESPONDER);
  virtual ServiceID GetResponderService() = 0;
  virtual void Respond(ISignalMgr* signal) = 0;
  virtual void SignalFailed() = 0;
};

class HOST_API CResponder : public CPMUnknown<IResponder> {
 public:
  explicit CResponder(IPMUnknown* boss) : CPMUnknown<IResponder>(boss) {}
  ServiceID GetResponderService() override { return kInvalidService; }
  void Respond(ISignalMgr*) override {}
  void SignalFailed() override {}
};

namespace host {
// Tells every responder of the service about the document.
HOST_API void SendDocumentSignal(ServiceID service, const UIDRef& doc, IPMUnknown* object = nullptr);
}  // namespace host
