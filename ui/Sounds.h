#pragma once

#include <memory>

class QSoundEffect;

namespace ui {

// The two system sounds of a verdict. Playing never waits and never fails loudly.
class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void PlayExclamation() = 0;
    virtual void PlayError() = 0;
};

// MessageBeep on Windows; elsewhere two short sounds of our own, embedded in the
// program, played through Qt Multimedia (silent when there is no sound device).
class SystemSounds final : public Sounds {
public:
    SystemSounds();
    ~SystemSounds() override;
    // Loads the sounds; call once the first window is on screen.
    void Load();
    void PlayExclamation() override;
    void PlayError() override;

private:
    std::unique_ptr<QSoundEffect> exclamation;
    std::unique_ptr<QSoundEffect> error;
};

}
