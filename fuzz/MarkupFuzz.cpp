// Label markup and the talk box's tokeniser, from line texts in scripts and tables.
#include "fuzz/FuzzInput.h"
#include "story/talk/LineText.h"
#include "story/talk/SplitText.h"
#include "ui/TextMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  ui::ParseMarkup(text);
  ui::ParseMarkup(text, false);
  ui::StripMarkup(text);
  Quillmark::SplitText(text, "[FFFFFF]");
  ui::ParseMarkup(Quillmark::EscapeLabelTags(text));
  return 0;
}
