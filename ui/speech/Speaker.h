// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtPlugin>

namespace ui {

// What the speech plugin offers: a question said in French by the system's voice, never
// waiting, and silent where there is no French voice or while a screen reader runs.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Say(const QString& text) = 0;
    virtual void Stop() = 0;
};

}

#define NumoraSpeakerIid "fr.numora.Speaker/1.0"
Q_DECLARE_INTERFACE(ui::Speaker, NumoraSpeakerIid)
