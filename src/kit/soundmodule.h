#pragma once
// The sound module (kovrantel-sound): the one part of the program that links
// the multimedia library, loaded when the first wave sound is played so that
// a start without sound does not load that library at all.

class QObject;
class QString;
class QUrl;

namespace kovr {

// A player of the wave file at source, owned by parent.
using NewWavePlayerFunction = QObject *(*)(const QUrl &source, QObject *parent);
// Starts a player made by the above; returns at once.
using PlayWaveFunction = void (*)(QObject *player);

inline constexpr char NewWavePlayerSymbol[] = "KovrNewWavePlayer";
inline constexpr char PlayWaveSymbol[] = "KovrPlayWave";

// The module's file for the sounds to load instead of the one beside the
// program; for tests, which run from elsewhere. Call before the first sound.
void SetSoundModuleFile(const QString &file);

} // namespace kovr
