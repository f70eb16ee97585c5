/*
 * Rebuilds the label when its stored revision differs from that of Texts.
 */
#include "ui/LanguageText.h"

#include "platform/scene/GameObject.h"
#include "util/Texts.h"

namespace Kibero::UI {

void LanguageText::OnEnable() {
  if (m_revision != Texts::Revision()) Refresh();
}

void LanguageText::Update(float) {
  if (m_revision != Texts::Revision()) Refresh();
}

void LanguageText::Refresh() {
  // Stored before the lookup, so an object without a Text is not retried each frame.
  m_revision = Texts::Revision();
  auto* text = gameObject()->GetComponent<platform::Text>();
  if (!text) return;
  text->SetText(compose ? compose() : Texts::Get(key));
}

}  // namespace Kibero::UI
