#include "TslMgrPresetSwatches.h"

#include "host/model/IDataBase.h"
#include "host/model/ISwatch.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"

namespace mossgate {

UID TakeSwatchInto(UIDRef const& source, IDataBase* target, bool* substituted) {
  Utils<ISwatchUtils> swatches;
  if (!swatches || !target) return kInvalidUID;
  InterfacePtr<ISwatchList> list(swatches->QuerySwatchList(target));
  IDataBase* from = source.GetDataBase();
  if (list && from && from->IsValidUID(source.GetUID()) && swatches->CanSwatchBeCopied(source, list)) {
    UIDList copies = swatches->CopySwatches(UIDList(source), list, PMString());
    if (!copies.IsEmpty()) return copies[0];
  }
  *substituted = true;
  return swatches->GetDefaultSwatchUID(target);
}

}  // namespace mossgate
