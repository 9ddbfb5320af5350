#pragma once
// The program's wave sounds and the system beeps, played through the
// sounds seam so that tests can count them instead of hearing them.

#include "kit/seams.h"

#include <QString>
#include <QStringList>

class QObject;

namespace kovr {

// Plays a wave resource ("VeskMessage" finds VESKMESSAGE.wav) without
// waiting; false when there is no such resource.
bool PlayResourceSound(const QString &name);
void PlayBeep(BeepKind kind);

// The wave resources' paths (":/sounds/..."), and the one a name stands for
// with case ignored and ".wav" optional; empty when there is none.
QStringList SoundResources();
QString FindSoundResource(const QString &name);

// The player kept for a resource once it has been played (a QSoundEffect of
// the sound module); null before, and where the module is missing.
QObject *SoundPlayerFor(const QString &resourcePath);

} // namespace kovr
