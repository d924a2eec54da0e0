// The core's public utilities on the host's utils boss.
#include <algorithm>

#include "ITslMgrDataAccessor.h"
#include "ITslMgrUtils.h"
#include "TslMgrID.h"
#include "TslMgrPatternData.h"
#include "TslMgrPatternDataStore.h"
#include "host/fonts/IFontMgr.h"
#include "host/objects/Application.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/PlugIn.h"

namespace {
bool compareParamInfoPredicate(const TslMgrParamInfo& a, const TslMgrParamInfo& b) {
  return a.GetParamNumber() < b.GetParamNumber();
}
}  // namespace

class TslMgrUtils : public CPMUnknown<ITslMgrUtils> {
 public:
  explicit TslMgrUtils(IPMUnknown* boss) : CPMUnknown<ITslMgrUtils>(boss) {}

  ErrorCode UtilsModifyPattern(TslMgrPatternData* pattern, const UIDRef& frame, short reset) override {
    TslMgrPatternDataStore* store = TslMgrPatternDataStore::Instance();
    return store ? store->ModifyPatternInStore(pattern, frame, reset) : kFailure;
  }

  bool IsPatternProviderPresent(PMString name) const override {
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    if (!accessor) return false;
    const auto& names = accessor->GetPatternNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  ErrorCode GetParamNames(const WideString& patternName, std::vector<PMString>& names) override {
    const TslMgrPatternData* pattern = TslMgrPatternDataStore::Instance()->GetPattern(PMString(patternName));
    if (!pattern) return kFailure;
    for (int n = 1; n <= int(pattern->m_Params.size()); ++n)
      if (const TslMgrParamInfo* p = pattern->FindParam(n)) names.push_back(*p->GetParamName());
    return kSuccess;
  }

  void SortParamInfoVector(std::vector<TslMgrParamInfo>& params) const override {
    std::sort(params.begin(), params.end(), compareParamInfoPredicate);
  }

  // Built with the page-item data, commands and swatches.
  PMString ConverColorToPostscript(UID, const UIDRef&) override { return PMString(); }
  ErrorCode MakePatternLink(const UIDList&, TslMgrPatternData*, short) override { return kFailure; }
  ErrorCode MakePatternLink(const UIDList&, InterfacePtr<ITslMgrData>&, short) override { return kFailure; }
  ErrorCode MakePatternLink(const UIDList&, ITslMgrPreset*, short) override { return kFailure; }
  ErrorCode ApplyPattern(const PMString&, const UIDRef&, const std::map<PMString, PMString>&, PMString*) override {
    return kFailure;
  }
  ErrorCode ApplyPattern(const PMString&, const UIDRef&, const std::map<int, PMString>&) override { return kFailure; }
  ErrorCode ApplyPatternData(const UIDList*, const TslMgrPatternData*) override { return kFailure; }
  // Appends the style of every face of the family, in face order.
  ErrorCode GetFontStyleList(const PMString& family, std::vector<PMString>& styles) const override {
    InterfacePtr<IFontMgr> fonts(GetExecutionContextSession(), IFontMgr::kDefaultIID);
    if (!fonts) return kFailure;
    InterfacePtr<IFontFamily> fontFamily(fonts->QueryFontFamily(family));
    if (!fontFamily) return kTslMgrFontFamilyNotFoundError;
    for (int32 face = 0; face < fontFamily->GetNumFaces(); ++face) {
      PMReal size(0.7);
      InterfacePtr<IPMFont> font(fonts->QueryFace(fontFamily.get(), face, 0, &size, 0));
      if (!font) break;
      styles.push_back(font->GetStyleName());
    }
    return kSuccess;
  }
  void VisitAllPatterns(const UIDRef&, TslMgrVisitorMode) const override {}
};

REGISTER_PMINTERFACE(TslMgrUtils, kTslMgrUtilsImpl);
