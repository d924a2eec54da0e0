/*
 * Sends a document signal by building one object on the stack that carries the service, the
 * document and an optional object, and handing it to the responder of each provider of the service
 * in turn. The signal and its data answer the same interface queries, so a responder can get from
 * either to the other. With no reference counting behind them, pointers to them are valid only
 * until the send returns.
 */
#include "host/model/DocSignals.h"

#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

namespace host {
namespace {

// A signal lives on the sender's stack: no reference counting.
class DocumentSignal final : public ISignalMgr {
 public:
  DocumentSignal(ServiceID service, UIDRef doc, IPMUnknown* object) : service_(service), data_(this, doc, object) {}
  IPMUnknown* QueryInterface(PMIID iid) const override {
    if (iid == IID_ISIGNALMGR) return const_cast<DocumentSignal*>(this);
    if (iid == IID_IDOCUMENTSIGNALDATA) return const_cast<Data*>(&data_);
    return nullptr;
  }
  void AddRef() const override {}
  void Release() const override {}
  ServiceID GetSignalServiceID() const override { return service_; }

 private:
  class Data final : public IDocumentSignalData {
   public:
    Data(DocumentSignal* owner, UIDRef doc, IPMUnknown* object) : owner_(owner), doc_(doc), object_(object) {}
    IPMUnknown* QueryInterface(PMIID iid) const override { return owner_->QueryInterface(iid); }
    void AddRef() const override {}
    void Release() const override {}
    UIDRef GetDocument() const override { return doc_; }
    IPMUnknown* GetObject() const override { return object_; }

   private:
    DocumentSignal* owner_;
    UIDRef doc_;
    IPMUnknown* object_;
  };
  ServiceID service_;
  Data data_;
};

}  // namespace

void SendDocumentSignal(ServiceID service, const UIDRef& doc, IPMUnknown* object) {
  Application& app = Application::Instance();
  DocumentSignal signal(service, doc, object);
  for (ClassID cls : app.ProvidersOf(service)) {
    InterfacePtr<IK2ServiceProvider> provider(app.QueryProvider(cls));
    InterfacePtr<IResponder> responder(provider, IID_IRESPONDER);
    // A provider without IID_IRESPONDER is passed over and the rest are still told.
    if (responder) responder->Respond(&signal);
  }
}

}  // namespace host
