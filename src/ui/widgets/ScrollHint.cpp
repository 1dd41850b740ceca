#include "ui/widgets/ScrollHint.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ScrollView.h"

namespace brindlemar {
namespace {

/// In design pixels: less than this left to see is the end.
constexpr float kAtTheEnd = 8;

}  // namespace

void ScrollHint::Describe(Fields& fields) {
    fields("list", m_List);
    fields("mark", m_Mark);
}

void ScrollHint::OnFrame() {
    const bool goesOn = m_List->IsLive() && m_List->LeftToSee() > kAtTheEnd;
    if (goesOn != m_Mark->IsActive()) m_Mark->SetActive(goesOn);
}

}  // namespace brindlemar
