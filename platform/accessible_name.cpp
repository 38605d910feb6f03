#include "platform/accessible_name.h"

#include <oleacc.h>

#include <servprov.h>

#include <string>
#include <utility>

#include "platform/gbk.h"
#include "platform/oleacc_api.h"
#include "platform/scoped_win.h"

namespace tessavoid::win {

namespace {

// The system's accessible object of a control with another name: answers
// get_accName of the object itself and hands every other call to the inner
// object, which it holds one reference to until it is freed. It is one COM
// object: every interface it hands out is its own, so that no query from
// one of them reaches the inner object and its name. The interfaces that
// the inner object has beside IAccessible (IOleWindow, IEnumVARIANT,
// IAccIdentity) it answers where the inner object does, by forwarding; it
// always answers IServiceProvider, whose IAccessible service is itself.
class NamedAccessible final : public IAccessible,
                              public IOleWindow,
                              public IEnumVARIANT,
                              public IAccIdentity,
                              public IServiceProvider {
 public:
  NamedAccessible(ScopedComPtr<IAccessible> inner, std::wstring name)
      : inner_(std::move(inner)), name_(std::move(name)) {
    inner_->QueryInterface(IID_IOleWindow, window_.ReceiveVoid());
    inner_->QueryInterface(IID_IEnumVARIANT, children_.ReceiveVoid());
    inner_->QueryInterface(IID_IAccIdentity, identity_.ReceiveVoid());
    inner_->QueryInterface(IID_IServiceProvider, services_.ReceiveVoid());
  }
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = Facet(iid);
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // IServiceProvider: the IAccessible service is this object; any other
  // service is the inner object's, where it offers one.
  HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (service == IID_IAccessible) return QueryInterface(iid, out);
    return services_ ? services_->QueryService(service, iid, out) : E_NOINTERFACE;
  }

  // IOleWindow
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override { return window_->GetWindow(window); }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override {
    return window_->ContextSensitiveHelp(enter);
  }

  // IEnumVARIANT: the children, as the inner object enumerates them.
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override {
    return children_->Next(count, items, fetched);
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override { return children_->Skip(count); }
  HRESULT STDMETHODCALLTYPE Reset() override { return children_->Reset(); }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override { return children_->Clone(copy); }

  // IAccIdentity: the inner object's, which names the control's window.
  HRESULT STDMETHODCALLTYPE GetIdentityString(DWORD child, BYTE** identity,
                                              DWORD* length) override {
    return identity_->GetIdentityString(child, identity, length);
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return inner_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return inner_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return inner_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* bad_argument) override {
    return inner_->Invoke(id, iid, locale, flags, params, result, exception, bad_argument);
  }

  // IAccessible: the name of the object itself is ours.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return inner_->get_accName(child, name);
    if (!name) return E_POINTER;
    *name = SysAllocString(name_.c_str());
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return inner_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return inner_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return inner_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return inner_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return inner_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return inner_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return inner_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return inner_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return inner_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return inner_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return inner_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return inner_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return inner_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return inner_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return inner_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return inner_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return inner_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return inner_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return inner_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return inner_->put_accValue(child, value);
  }

 private:
  ~NamedAccessible() = default;

  // This object's interface `iid`, or nullptr. Custom marshalling by the
  // inner object would carry it, not this wrapper, to the other process,
  // so IMarshal is not among them.
  void* Facet(REFIID iid) {
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
      return static_cast<IAccessible*>(this);
    }
    if (iid == IID_IServiceProvider) return static_cast<IServiceProvider*>(this);
    if (iid == IID_IOleWindow && window_) return static_cast<IOleWindow*>(this);
    if (iid == IID_IEnumVARIANT && children_) return static_cast<IEnumVARIANT*>(this);
    if (iid == IID_IAccIdentity && identity_) return static_cast<IAccIdentity*>(this);
    return nullptr;
  }

  LONG references_ = 1;
  const ScopedComPtr<IAccessible> inner_;
  ScopedComPtr<IOleWindow> window_;
  ScopedComPtr<IEnumVARIANT> children_;
  ScopedComPtr<IAccIdentity> identity_;
  ScopedComPtr<IServiceProvider> services_;
  const std::wstring name_;
};

ScopedComPtr<IAccPropServices> PropertyServices() {
  ScopedComPtr<IAccPropServices> services;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, services.ReceiveVoid()))) {
    services.Reset();
  }
  return services;
}

}  // namespace

LRESULT AnswerClientObject(HWND control, WPARAM wparam, std::string_view gbk_name) {
  // Without the accessibility library the control keeps the system's name.
  const OleaccApi* oleacc = Oleacc();
  if (!oleacc) return 0;
  ScopedComPtr<IAccessible> inner;
  if (FAILED(oleacc->CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                               inner.ReceiveVoid()))) {
    return 0;
  }
  const ScopedComPtr<IAccessible> named(new NamedAccessible(std::move(inner), ToWide(gbk_name)));
  // The result holds its own reference for the asking process.
  const LRESULT result = oleacc->LresultFromObject(IID_IAccessible, wparam, named.get());
  return SUCCEEDED(result) ? result : 0;
}

void AnnotateName(HWND control, std::string_view gbk_name) {
  const ScopedComPtr<IAccPropServices> services = PropertyServices();
  if (!services) return;
  services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                           PROPID_ACC_NAME, ToWide(gbk_name).c_str());
}

void ClearNameAnnotation(HWND control) {
  const ScopedComPtr<IAccPropServices> services = PropertyServices();
  if (!services) return;
  services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                           &PROPID_ACC_NAME, 1);
}

}  // namespace tessavoid::win
