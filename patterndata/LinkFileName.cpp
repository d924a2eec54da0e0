#include "patterndata/LinkFileName.h"

#include "values/TslMgrPatternData.h"
#include "host/place/FileUtils.h"

namespace mossgate {

namespace {

std::string Translated(PMString s) {
  if (s.IsTranslatable()) s.Translate();
  return s.GetUTF8String();
}

// Code points of UTF-8 text, each as its bytes.
std::vector<std::string> CodePoints(const std::string& utf8) {
  std::vector<std::string> out;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) == 0x80 && !out.empty()) out.back() += char(c);
    else out.emplace_back(1, char(c));
  }
  return out;
}

std::string Join(const std::vector<std::string>& cps, size_t from) {
  std::string s;
  for (size_t i = from; i < cps.size(); ++i) s += cps[i];
  return s;
}

}  // namespace

std::string LinkFileName(const TslMgrPatternData& pattern, UID frame) {
  std::string text;
  if (pattern.m_UseParamsInFileName == 1) {
    bool first = true;
    for (int32 k : pattern.m_FileNameParams) {
      const TslMgrParamInfo* p = pattern.FindParam(k);
      if (!p) continue;
      if (!first) text += "_";
      first = false;
      std::string value = p->GetCurrentValue()->GetUTF8String();
      std::erase(value, ':');
      text += Translated(*p->GetParamName()) + "_" + value;
    }
  } else {
    text = Translated(*pattern.GetName()) + "Tsl";
  }
  std::erase(text, '^');
  // Only safe characters, so the name never leaves the cache folder.
  text = FileUtils::SafeFileNameText(text);
  text += "." + std::to_string(frame);

  auto cps = CodePoints(text);
  if (cps.size() > 27) {
    size_t cut = cps.size() - 27;
    if (pattern.m_UseParamsInFileName != 1) {
      text = Join(cps, cut);
    } else {
      // Keep the last listed parameter's name in front of the end of the text.
      std::string name;
      for (auto it = pattern.m_FileNameParams.rbegin(); it != pattern.m_FileNameParams.rend(); ++it)
        if (const TslMgrParamInfo* p = pattern.FindParam(*it)) {
          name = FileUtils::SafeFileNameText(Translated(*p->GetParamName()));
          break;
        }
      size_t l = CodePoints(name).size();
      text = name + "_" + Join(cps, std::max(cut, l + 1));
    }
  }
  // Never a hidden file, never "." or "..".
  while (!text.empty() && text[0] == '.') text.erase(0, 1);
  return text + ".eps";
}

}  // namespace mossgate
