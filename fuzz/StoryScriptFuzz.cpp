// An episode's rows and the select list, and the content check over them.
#include "fuzz/FuzzInput.h"
#include "story/interpreter/MalformedRows.h"
#include "story/records/StoryScriptFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const std::vector<VNStoryData> rows = ParseStoryScript(text);
  const std::vector<VNSelectData> options = ParseSelectList(text);
  Quillmark::FindMalformedRows(rows, options);
  return 0;
}
