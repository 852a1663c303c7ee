/*
 * Takes text through three stages: markup is parsed into runs, runs are built into a layout, and
 * each piece of the layout is drawn as one textured quad. Pieces refer to runs by index, so a
 * change to m_Runs must be followed by Invalidate before anything is drawn. Fixed-size modes wait
 * to lay out until Layout is called, while resizing modes do it at once.
 */
#include "ui/UILabel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"

namespace ui {

void UILabel::VisitFields(engine::FieldVisitor& v) {
  UIWidget::VisitFields(v);
  v.Field("text", m_Text);
  v.Field("fontSize", m_FontSize);
  v.Field("overflow", m_Overflow);
  v.Field("alignment", m_Alignment);
  v.Field("spacingY", m_SpacingY);
  v.Field("effectStyle", m_Effect);
  v.Field("effectColor", m_EffectColor);
  v.Field("effectDistance", m_EffectDistance);
  v.Field("supportEncoding", m_SupportEncoding);
  // The visitor may have written the fields directly, past the setters, so the parsing and
  // invalidation they would do happens here.
  m_Runs = ParseMarkup(m_Text, m_SupportEncoding);
  Invalidate();
}

void UILabel::Invalidate() {
  m_LayoutValid = false;
  if (m_Overflow == Overflow::ResizeFreely || m_Overflow == Overflow::ResizeHeight) Relayout();
}

void UILabel::SetText(std::string text) {
  if (text == m_Text) return;
  m_Text = std::move(text);
  m_Runs = ParseMarkup(m_Text, m_SupportEncoding);
  Invalidate();
}

void UILabel::SetFontSize(int size) {
  m_FontSize = size > 0 ? size : 1;
  Invalidate();
}

void UILabel::SetOverflow(Overflow overflow) {
  m_Overflow = overflow;
  Invalidate();
}

void UILabel::SetSpacingY(int spacing) {
  m_SpacingY = spacing;
  Invalidate();
}

void UILabel::SetSupportEncoding(bool on) {
  m_SupportEncoding = on;
  m_Runs = ParseMarkup(m_Text, m_SupportEncoding);
  Invalidate();
}

const TextLayout& UILabel::Layout() {
  // The size is compared as well as the flag, because the widget can be resized without going
  // through Invalidate.
  if (!m_LayoutValid || m_LaidOutWidth != Width() || m_LaidOutHeight != Height()) Relayout();
  return m_Layout;
}

void UILabel::Relayout() {
  engine::Font& font = engine::Font::Default();
  const float spacing = static_cast<float>(m_SpacingY);
  // Width 0 asks the layout for no wrapping.
  const float width = m_Overflow == Overflow::ResizeFreely ? 0 : static_cast<float>(Width());
  const int fontSize = engine::Font::ClampPixelSize(m_FontSize);
  m_Layout = TextLayout::Build(m_Runs, font, fontSize, width, spacing);
  switch (m_Overflow) {
    case Overflow::ShrinkContent:
      // Each step builds the whole layout again, since a smaller font also changes where lines
      // wrap. It ends at size 1 even if the text is still too tall.
      for (int size = fontSize - 1; size >= 1 && m_Layout.Height() > Height(); --size) {
        m_Layout = TextLayout::Build(m_Runs, font, size, width, spacing);
      }
      break;
    // Drops lines from the end but keeps the first, even when that one alone is taller than the
    // widget.
    case Overflow::ClampContent:
      while (m_Layout.lines.size() > 1 && m_Layout.Height() > Height()) m_Layout.lines.pop_back();
      break;
    case Overflow::ResizeFreely:
      // Rounded up so that the widget is not smaller than its text: a width of 41.2 becomes 42.
      SetDimensions(static_cast<int>(std::ceil(m_Layout.Width())),
                    static_cast<int>(std::ceil(m_Layout.Height())));
      break;
    case Overflow::ResizeHeight:
      SetHeight(static_cast<int>(std::ceil(m_Layout.Height())));
      break;
  }
  m_LayoutValid = true;
  // Recorded after the switch, because the resizing modes have just changed the size. Earlier
  // values would look outdated and make the next Layout call build again.
  m_LaidOutWidth = Width();
  m_LaidOutHeight = Height();
}

engine::Vec2 UILabel::PrintedSize() {
  const TextLayout& layout = Layout();
  return {layout.Width(), layout.Height()};
}

void UILabel::SizeToText() {
  const engine::Vec2 size = PrintedSize();
  SetDimensions(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
  // Lays out against the new size straight away, starting again from the full font size.
  Relayout();
}

std::optional<engine::Vec2> UILabel::PictureSize() const {
  if (m_Overflow != Overflow::ResizeFreely) return std::nullopt;
  return engine::Vec2{static_cast<float>(Width()), static_cast<float>(Height())};
}

void UILabel::Submit(engine::DrawList& list, const ScreenMapping& mapping) {
  if (!IsActiveAndEnabled() || FinalAlpha() <= 0 || m_Runs.empty()) return;
  // SubmitText reads m_Layout directly, so it has to be brought up to date first.
  Layout();
  const engine::Vec2 d = m_EffectDistance;
  // Effects go in before the text so that the text lies over them. y grows upwards, so the default
  // distance (1, 1) puts the shadow one pixel right and one down.
  if (m_Effect == Effect::Shadow) SubmitText(list, mapping, {d.x, -d.y}, m_EffectColor);
  if (m_Effect == Effect::Outline) {
    for (engine::Vec2 o : {engine::Vec2{-d.x, 0}, {d.x, 0}, {0, -d.y}, {0, d.y}}) {
      SubmitText(list, mapping, o, m_EffectColor);
    }
  }
  SubmitText(list, mapping, {}, std::nullopt);
}

void UILabel::SubmitText(engine::DrawList& list, const ScreenMapping& mapping, engine::Vec2 offset,
                         std::optional<engine::Color> onlyColor) {
  engine::Font& font = engine::Font::Default();
  const engine::Rect rect = LocalRect();
  const float alpha = FinalAlpha();
  for (size_t index = 0; index < m_Layout.lines.size(); ++index) {
    const TextLayout::Line& line = m_Layout.lines[index];
    float left = rect.xMin;
    // In a rectangle 200 wide, a line of 120 moves right by 40 when centred and by 80 when
    // right-aligned.
    if (m_Alignment == Alignment::Center) left += (rect.Width() - line.width) / 2;
    if (m_Alignment == Alignment::Right) left += rect.Width() - line.width;
    // Lines are placed from the top edge downwards, so the line's offset is subtracted.
    const float top = rect.yMax - m_Layout.LineTop(index);
    for (const TextLayout::Piece& piece : line.pieces) {
      const TextRun& run = m_Runs[piece.run];
      auto texture = font.Rasterize(piece.text, m_Layout.fontSize, run.style);
      if (!texture) continue;
      const engine::Color tag = run.color.value_or(engine::Color::White());
      // Effect copies use one flat colour and ignore colour tags; the text itself multiplies the
      // widget's colour by the tag's.
      engine::Color color = onlyColor ? *onlyColor : GetColor() * tag;
      // Replaces the alpha from the product above. A tag or effect alpha of 0.5 with a final alpha
      // of 0.5 gives 0.25, so effects fade along with the text.
      color.a = (onlyColor ? onlyColor->a : tag.a) * alpha;
      // Whole-pixel positions keep the rasterized text from being sampled between pixels at normal
      // scale.
      const float x = std::round(left + piece.x + offset.x), y = std::round(top + offset.y);
      engine::Mesh mesh;
      // y is the top of the piece, so the quad reaches down from it by the picture's height.
      engine::AppendSimple(mesh,
                           {x, y - static_cast<float>(texture->Height()),
                            x + static_cast<float>(texture->Width()), y},
                           {0, 0, 1, 1}, color);
      SubmitMesh(list, mapping, texture, mesh);
    }
  }
}

}  // namespace ui
