// Measuring what a pattern draws: a trial rendering with a large box and a
// known origin goes into a temporary frame of the item's document; the host's
// outline service measures the placed graphic; the frame goes again.
#include "LayoutHelper.h"
#include "host/base/ErrorUtils.h"
#include "TslMgrPatternData.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/IPageItem.h"
#include "host/model/ModelIDs.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"
#include "host/place/FileUtils.h"
#include "host/place/PlacedGraphics.h"

namespace {
constexpr double kTrialBox = 1000;
constexpr double kTrialOrigin = 400;
}  // namespace

ErrorCode TslMgrPatternData::GetPatternBounds(PMRect* bounds, UIDRef const& item) {
  // A measurement that fails is the caller's to handle (it falls back to the
  // nominal size); it must not leave the host's error state to fail the link.
  GlobalErrorStatePreserver keepErrorState;
  // Whatever happens, the pattern is as it was.
  struct Restore {
    TslMgrPatternData* p;
    SharedText text;
    PMReal w, h;
    ~Restore() {
      p->m_WorkingText = text;
      p->m_Width = w;
      p->m_Height = h;
    }
  } restore{this, m_WorkingText, m_Width, m_Height};

  m_Width = kTrialBox;
  m_Height = kTrialBox;
  PMString origin;
  origin.AppendNumber(kTrialOrigin, -1, kFalse, kFalse);
  ReplaceInTemplate("translateXplaceholder", origin, 0);
  ReplaceInTemplate("translateYplaceholder", origin, 0);

  IDataBase* db = item.GetDataBase();
  if (!db) return kFailure;
  InterfacePtr<IDocument> doc(db, db->GetRootUID(), IID_IDOCUMENT);
  InterfacePtr<ISpreadList> spreads(doc, IID_ISPREADLIST);
  if (!spreads || spreads->GetSpreadCount() < 1) return kFailure;
  UIDRef spread(db, spreads->GetNthSpreadUID(0));
  if (spread.GetUID() == kInvalidUID) return kFailure;

  mossgate::LayoutHelper layout;
  UIDRef layer = layout.GetSpreadLayerRef(spread, 1, 0);
  UIDRef frame = layout.CreateRectangleFrame(layer, PMRect(0, 0, 100, 100));
  if (frame.GetUID() == kInvalidUID) return kFailure;

  ErrorCode result = kFailure;
  PMRect outline;
  setTempFilename();
  result = writePostscriptToFile(frame);
  if (result == kSuccess) result = FileUtils::DoesFileExist(m_File) ? kSuccess : kFailure;
  if (result == kSuccess) result = layout.PlaceFileIntoSplineItem(m_File, frame, 1);
  if (result == kSuccess) {
    InterfacePtr<IHierarchy> hierarchy(frame, IID_IHIERARCHY);
    Utils<IOutlineBounds> outlines;
    if (!hierarchy || hierarchy->GetChildCount() < 1 || !outlines) {
      result = kFailure;
    } else {
      result = outlines->GetPlacedGraphicBounds(UIDRef(db, hierarchy->GetChildUID(0)), &outline);
    }
  }
  bool measured = result == kSuccess;
  if (measured) {
    double below = kTrialBox - kTrialOrigin;
    double left = double(outline.Left()) - kTrialOrigin;
    *bounds = PMRect(left > 1e-8 ? 0.0 : left, double(outline.Top()) - below, double(outline.Right()) - kTrialOrigin,
                     double(outline.Bottom()) - below);
  }
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  ErrorCode deleted = mossgate::DeleteHelper().DeleteGraphicFrame(frame);
  return measured ? deleted : result;
}
