#pragma once

#include <string>
#include <vector>

#include "ui/TextLayout.h"
#include "ui/TextMarkup.h"
#include "ui/UIWidget.h"

namespace ui {

// Text with the toolkit's colour and style tags (see ParseMarkup), laid out with the
// font's real metrics so that measured sizes match what is drawn. The tags are
// parsed once per text change; layout reruns when text, size, width or mode change.
class UILabel : public UIWidget {
 public:
  enum class Overflow {
    ShrinkContent,  // wrap to the width; smaller font until the text fits the height
    ClampContent,   // wrap to the width; lines past the height are not shown
    ResizeFreely,   // no wrapping; the widget takes the text's size
    ResizeHeight,   // wrap to the width; the widget takes the text's height
  };
  enum class Alignment { Left, Center, Right };
  enum class Effect { None, Shadow, Outline };

  std::string TypeName() const override { return "UILabel"; }
  void VisitFields(engine::FieldVisitor& v) override;

  const std::string& Text() const { return m_Text; }
  void SetText(std::string text);
  int FontSize() const { return m_FontSize; }
  void SetFontSize(int size);
  Overflow GetOverflow() const { return m_Overflow; }
  void SetOverflow(Overflow overflow);
  Alignment GetAlignment() const { return m_Alignment; }
  void SetAlignment(Alignment alignment) { m_Alignment = alignment; }
  int SpacingY() const { return m_SpacingY; }
  void SetSpacingY(int spacing);
  Effect EffectStyle() const { return m_Effect; }
  void SetEffectStyle(Effect effect) { m_Effect = effect; }
  engine::Color EffectColor() const { return m_EffectColor; }
  void SetEffectColor(engine::Color color) { m_EffectColor = color; }
  bool SupportEncoding() const { return m_SupportEncoding; }
  void SetSupportEncoding(bool on);

  const std::vector<TextRun>& Runs() const { return m_Runs; }
  const TextLayout& Layout();
  // Size of the text as drawn (after wrapping, shrinking and clamping).
  engine::Vec2 PrintedSize();
  float MeasuredHeight() { return PrintedSize().y; }
  // The font size actually drawn (smaller than FontSize when shrunk to fit).
  int PrintedFontSize() { return Layout().fontSize; }
  // Gives the widget the size of its text.
  void SizeToText();

  std::optional<engine::Vec2> PictureSize() const override;
  void Submit(engine::DrawList& list, const ScreenMapping& mapping) override;

 private:
  // Resizing modes lay out at once, so the widget's size is right when read.
  void Invalidate();
  void Relayout();
  void SubmitText(engine::DrawList& list, const ScreenMapping& mapping, engine::Vec2 offset,
                  std::optional<engine::Color> onlyColor);

  std::string m_Text;
  int m_FontSize = 20;
  Overflow m_Overflow = Overflow::ShrinkContent;
  Alignment m_Alignment = Alignment::Left;
  int m_SpacingY = 0;
  Effect m_Effect = Effect::None;
  engine::Color m_EffectColor = engine::Color::Black();
  engine::Vec2 m_EffectDistance{1, 1};
  bool m_SupportEncoding = true;

  std::vector<TextRun> m_Runs;
  TextLayout m_Layout;
  bool m_LayoutValid = false;
  int m_LaidOutWidth = -1, m_LaidOutHeight = -1;
};

}  // namespace ui
