// The sound module's two entry points, looked up by name when it is loaded.
#include "kit/soundmodule.h"

#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT QObject *KovrNewWavePlayer(const QUrl &source, QObject *parent)
{
    auto *player = new QSoundEffect(parent);
    player->setSource(source);
    return player;
}

extern "C" Q_DECL_EXPORT void KovrPlayWave(QObject *player)
{
    if (auto *effect = qobject_cast<QSoundEffect *>(player))
        effect->play();
}

// The names looked up must be the ones exported.
static_assert(sizeof(kovr::NewWavePlayerSymbol) == sizeof("KovrNewWavePlayer"));
static_assert(sizeof(kovr::PlayWaveSymbol) == sizeof("KovrPlayWave"));
