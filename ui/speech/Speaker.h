// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

#include <functional>

namespace ui {

// What the speech plugin offers: a question said in French by the system's voice, never
// waiting, and silent where there is no French voice or while a screen reader runs; and
// whether one would be heard: `answer` is called on `context`'s thread with whether the
// server answers and whether it has a French voice.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Say(const QString& text) = 0;
    virtual void Stop() = 0;
    virtual void Check(QObject* context, std::function<void(bool server, bool french)> answer) = 0;
};

}

#define NumoraSpeakerIid "fr.numora.Speaker/1.1"
Q_DECLARE_INTERFACE(ui::Speaker, NumoraSpeakerIid)
