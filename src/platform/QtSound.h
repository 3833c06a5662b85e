#pragma once
// WAV playback through QAudioSink on the default output.

#include "platform/Platform.h"

#include <QByteArray>
#include <QPointer>

class QAudioSink;

namespace pelix {

class QtSound final : public Sound {
public:
    ~QtSound() override;
    // False at once for a missing or unreadable file, an image that is not
    // PCM WAV (8, 16, 32 bit or float), or when there is no audio output. A
    // new sound stops the one playing. A synchronous play runs a local event
    // loop (without user input) until the sound has ended or stop() was
    // called, and never longer than the sound's length and 3 seconds.
    bool playFile(const std::string& path, bool synchronous) override;
    bool playImage(const std::vector<std::uint8_t>& wav, bool synchronous) override;
    void stop() override;

private:
    bool play(const QByteArray& image, bool synchronous);
    QPointer<QAudioSink> current_;
};

} // namespace pelix
