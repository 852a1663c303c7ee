/*
 * Turns a line of tagged text into a queue of pieces that a typewriter can append one by one
 * without showing half a tag. A single pass from left to right tries a tag at each position and
 * falls back to one UTF-8 sequence. Two members carry the state between steps: whether the default
 * colour is the one now open, and a count of opened tags that still wait for a close.
 */
#include "story/talk/SplitText.h"

#include <array>
#include <cctype>

namespace Quillmark {
namespace {

constexpr std::array<std::string_view, 5> kOPEN_TAGS = {"[b]", "[i]", "[u]", "[s]", "[c]"};
constexpr std::array<std::string_view, 6> kCLOSE_TAGS = {"[-]",  "[/b]", "[/i]",
                                                         "[/u]", "[/s]", "[/c]"};

bool IsOneOf(std::string_view candidate, auto const& tags) {
  for (std::string_view tag : tags) {
    if (candidate == tag) return true;
  }
  return false;
}

// "[" then hexadecimal digits only, then "]".
bool IsColorTag(std::string_view candidate) {
  if (candidate.size() < 3 || candidate.front() != '[' || candidate.back() != ']') return false;
  for (char c : candidate.substr(1, candidate.size() - 2)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

class Tokenizer {
 public:
  Tokenizer(std::string_view text, std::string_view defaultColorTag)
      : m_Text(text), m_DefaultColor(defaultColorTag) {}

  std::deque<std::string> Run() {
    size_t at = 0;
    while (at < m_Text.size()) at += TokenAt(at);
    return std::move(m_Queue);
  }

 private:
  // Queues the token at `at` and returns its length.
  size_t TokenAt(size_t at) {
    // Eight characters fit a six-digit colour tag. It is tried first so that a line starting with
    // one does not get the default colour; the count goes up here because TryTag leaves it alone
    // for colours.
    if (TryTag(at, 8)) {
      if (at == 0) ++m_EnqueueBBCodeSymbol;
      return 8;
    }
    if (at == 0) OpenDefaultColor();
    for (size_t length : {size_t{3}, size_t{4}}) {
      if (TryTag(at, length)) return length;
    }
    const size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(m_Text[at])), m_Text.size() - at);
    m_Queue.emplace_back(m_Text.substr(at, length));
    return length;
  }

  void OpenDefaultColor() {
    m_IsEnqueueColorTint = true;
    ++m_EnqueueBBCodeSymbol;
    m_Queue.emplace_back(m_DefaultColor);
  }

  bool TryTag(size_t at, size_t length) {
    if (at + length > m_Text.size()) return false;
    const std::string_view candidate = m_Text.substr(at, length);
    // Must come before the colour check: "b" and "c" are hexadecimal digits, so IsColorTag would
    // accept "[b]" and "[c]".
    if (IsOneOf(candidate, kOPEN_TAGS)) {
      ++m_EnqueueBBCodeSymbol;
      m_Queue.emplace_back(candidate);
      return true;
    }
    if (IsOneOf(candidate, kCLOSE_TAGS)) {
      m_Queue.emplace_back(candidate);
      // "A[FF0000]B[-]C" is queued as default, A, [-], [FF0000], B, [-], default, C: the red tag
      // takes over the default's count of 1, and its close brings that to 0.
      if (--m_EnqueueBBCodeSymbol == 0 && !m_IsEnqueueColorTint) OpenDefaultColor();
      return true;
    }
    if (IsColorTag(candidate)) {
      if (m_IsEnqueueColorTint) {
        m_Queue.emplace_back("[-]");
        m_IsEnqueueColorTint = false;
      }
      m_Queue.emplace_back(candidate);
      return true;
    }
    return false;
  }

  std::string_view m_Text;
  std::string_view m_DefaultColor;
  std::deque<std::string> m_Queue;
  bool m_IsEnqueueColorTint = false;
  int m_EnqueueBBCodeSymbol = 0;
};

}  // namespace

std::deque<std::string> SplitText(std::string_view text, std::string_view defaultColorTag) {
  return Tokenizer(text, defaultColorTag).Run();
}

}  // namespace Quillmark
