#pragma once

// Whether the pointer is over a UI element that keeps it from steering the camera.

namespace Game::UI {

class ICameraBlocker {
public:
    virtual ~ICameraBlocker() = default;

    // True while the pointer is over a blocking element.
    virtual bool IsBlocked() const = 0;
    // Written by the blocking elements as the pointer enters and leaves them.
    virtual void SetIsBlocked(bool blocked) = 0;
};

}  // namespace Game::UI
