#pragma once

// The application-wide camera blocker: a plain flag, false at start.

#include "foundation/screens/ICameraBlocker.h"

namespace Game::UI {

class UICameraBlocker final : public ICameraBlocker {
public:
    bool IsBlocked() const override { return _isBlocked; }
    void SetIsBlocked(bool blocked) override { _isBlocked = blocked; }

private:
    bool _isBlocked = false;
};

}  // namespace Game::UI
