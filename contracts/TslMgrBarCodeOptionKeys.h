#pragma once
// The barcode options that exist, keyed by the widget IDs of the options
// dialog's controls (written into the application defaults; they do not
// change), and how every reader decides whether one is on.
#include "contracts/ITslMgrBarCodeOptions.h"

// On: in the two-number ISBN layout the ISBN-13 line stands above the ISBN-10 line.
constexpr WidgetID kTslGuiISBNOrderWidgetID{0xE8D0E};
// On: the ISBN text labels carry a colon.
constexpr WidgetID kTslGuiISBNColonWidgetID{0xE8D0F};

// The only type the system writes: an on/off option, "true" or "false".
constexpr ITslMgrBarCodeOptions::OptionType kTslMgrOnOffOptionType = 3;

// On when the option has a type and its value is exactly "true"; a missing
// table or option counts as off.
inline bool IsBarCodeOptionOn(ITslMgrBarCodeOptions const* options, WidgetID const& id) {
  if (!options || options->GetOptionType(id) == 0) return false;
  PMString value;
  return options->GetUnformattedOption(id, value) == kSuccess && value == PMString("true", PMString::kNotTranslatable);
}
