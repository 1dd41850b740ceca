#pragma once

#include "services/screens/CustomDebugger.h"

namespace brindlemar {

/// The game's page of the debug screen: it edits the saved position and grants currencies.
class ZTavikCustomDebugger : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Game Debug"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(DebugPage& screen) override;

private:
    void AddGrantButtons(DebugPage& screen);

    int m_CurrencyAmount = 10;
};

}  // namespace brindlemar
