#pragma once

#include "engine/content/Template.h"
#include "foundation/View.h"

namespace brindlemar {

class IncrementalButton;
class IncrementalData;

/// The demo's screen: a button for each upgrade.
class IncrementalView : public View<IncrementalView> {
public:
    void Describe(Fields& fields) override;

    void RegisterIncremental(const IncrementalData& data);
    void RefreshButtons() const;
    void OnButtonTap(int index) const;

private:
    struct Entry {
        Handle<IncrementalButton> button;
        const IncrementalData* data;
    };

    Handle<SceneObject> m_ButtonContainer;
    Template<IncrementalButton> m_ButtonPrefab;
    std::vector<Entry> m_Entries;
};

/// Opens the demo's screen when its scene starts.
class Demo_Incrementals : public Component {
    void OnStart() override { IncrementalView::Instance()->Show(); }
};

}  // namespace brindlemar
