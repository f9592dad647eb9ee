// The verdict sounds through Qt Multimedia, in a plugin of its own: the program loads
// it, and with it the whole sound system, only when a game with sound begins.
#include "SoundPlayer.h"

#include <QObject>
#include <QSoundEffect>
#include <QUrl>

class EffectPlayer final : public QObject, public ui::SoundPlayer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NumoraSoundPlayerIid)
    Q_INTERFACES(ui::SoundPlayer)

public:
    EffectPlayer()
    {
        exclamation->setObjectName(QStringLiteral("exclamation"));
        exclamation->setSource(QUrl(QStringLiteral("qrc:/sounds/exclamation.wav")));
        error->setObjectName(QStringLiteral("error"));
        error->setSource(QUrl(QStringLiteral("qrc:/sounds/error.wav")));
    }

    // Without a sound device Qt Multimedia warns once and plays nothing.
    void PlayExclamation() override { exclamation->play(); }
    void PlayError() override { error->play(); }

private:
    QSoundEffect* exclamation = new QSoundEffect(this);
    QSoundEffect* error = new QSoundEffect(this);
};

#include "SoundPlugin.moc"
