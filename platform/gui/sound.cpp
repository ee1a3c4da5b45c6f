#include "platform/gui/sound.h"

#include <map>

#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/gui/application.h"
#include "platform/gui/responders_impl.h"

namespace plat {

bool play_sound(int sound_id) {
  const QString path = QStringLiteral(":/sounds/%1.wav").arg(sound_id);
  if (!QFile::exists(path)) return false;
  if (auto& observer = responders().sound) observer(sound_id);
  ensure_application();
  // Without an output device there is nothing to play on.
  if (QMediaDevices::audioOutputs().isEmpty()) return true;
  static std::map<int, QSoundEffect*> effects;  // loaded once, kept for the program's life
  QSoundEffect*& effect = effects[sound_id];
  if (!effect) {
    effect = new QSoundEffect();
    effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(sound_id)));
  }
  effect->play();
  return true;
}

}  // namespace plat
