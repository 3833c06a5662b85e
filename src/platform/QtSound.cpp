/*
 * Plays WAV sounds through Qt Multimedia. Both entry points lead to play(), which parses the WAV
 * image, checks that the default output supports its format and stops the previous sound. It then
 * starts a QAudioSink reading the sample bytes from a QBuffer that the sink owns. A shared
 * Progress record, two timers and the sink's state changes decide when the sound has ended. An
 * asynchronous call leaves the sink to delete itself then; a synchronous one waits in a nested
 * event loop that holds back user input. current_ holds the latest sink, so stop() and the
 * destructor can stop it.
 */
#include "platform/QtSound.h"

#include "platform/WavImage.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <memory>

namespace pelix {

namespace {

// Files above 512 MiB are refused before anything is read.
constexpr qint64 maxFileBytes = 512LL * 1024 * 1024;
// Time allowed beyond the sound's own length before the sound counts as overdue.
constexpr int graceMs = 3000;

QAudioFormat::SampleFormat sampleFormat(WavInfo::Sample s)
{
    switch (s) {
    case WavInfo::Sample::UInt8: return QAudioFormat::UInt8;
    case WavInfo::Sample::Int16: return QAudioFormat::Int16;
    case WavInfo::Sample::Int32: return QAudioFormat::Int32;
    case WavInfo::Sample::Float32: return QAudioFormat::Float;
    }
    // An unknown sample format makes format.isValid() fail in play(), so the sound is refused.
    return QAudioFormat::Unknown;
}

} // namespace

QtSound::~QtSound()
{
    // The sink belongs to the audio back end of the running application;
    // leave it to be deleted with it.
    if (current_) current_->stop();
}

bool QtSound::playFile(const std::string& path, bool synchronous)
{
    QFile file(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
    // An empty path is refused before any open is tried.
    if (path.empty() || !file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes) return false;
    QByteArray image = file.readAll();
    // A read error after the open refuses the sound rather than playing part of the image.
    if (file.error() != QFileDevice::NoError) return false;
    return play(image, synchronous);
}

bool QtSound::playImage(const std::vector<std::uint8_t>& wav, bool synchronous)
{
    return play(QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size())),
                synchronous);
}

void QtSound::stop()
{
    if (current_) current_->stop();
}

bool QtSound::play(const QByteArray& image, bool synchronous)
{
    auto info = parseWav(reinterpret_cast<const std::uint8_t*>(image.constData()), static_cast<size_t>(image.size()));
    if (!info || info->dataSize == 0) return false;
    QCoreApplication* app = QCoreApplication::instance();
    // Only the application's thread is used, because the sink and the timers need its event loop.
    if (!app || app->thread() != QThread::currentThread()) return false;

    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(info->sampleRate);
    format.setChannelCount(info->channels);
    format.setSampleFormat(sampleFormat(info->sample));
    if (!format.isValid() || !device.isFormatSupported(format)) return false;

    stop();

    auto* sink = new QAudioSink(device, format);
    auto* buffer = new QBuffer(sink);
    // Only the sample bytes from dataOffset are used, not the header. As the sink's child, the
    // buffer is deleted with it.
    buffer->setData(image.mid(static_cast<qsizetype>(info->dataOffset), static_cast<qsizetype>(info->dataSize)));
    buffer->open(QIODevice::ReadOnly);
    current_ = sink;

    const qint64 frames = static_cast<qint64>(info->dataSize) / info->bytesPerFrame;
    // Example: 44100 Hz 16-bit stereo has bytesPerFrame 4, so a dataSize of 176400 gives 44100
    // frames and 1000 ms.
    const qint64 soundMs = frames * 1000 / info->sampleRate;

    sink->start(buffer);
    // An underrun only means the sink ran short of data, so it does not count as a failure to
    // start.
    if (sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError) {
        delete sink;
        return false;
    }

    // The sink goes idle once its data is handed to the audio server, which
    // for a short sound is well before it has been heard: a sound counts as
    // ended when the sink is idle and the sound's own length has passed (a
    // caller keying a transmitter around a tone must not cut its tail), or
    // when stop() stopped it, or when it is long overdue.
    struct Progress {
        QElapsedTimer started;
        bool ended = false;
        bool overdue = false;
    };
    auto progress = std::make_shared<Progress>();
    progress->started.start();
    auto* check = new QTimer(sink);  // fires when the length has passed
    check->setSingleShot(true);
    auto* limit = new QTimer(sink);
    limit->setSingleShot(true);
    // The limit timer marks the sound both overdue and ended, which makes a synchronous call
    // report false.
    QObject::connect(limit, &QTimer::timeout, sink, [progress] { progress->overdue = progress->ended = true; });
    auto update = [progress, sink, check, soundMs] {
        if (progress->ended) return;
        QAudio::State state = sink->state();
        if (state == QAudio::StoppedState) {
            progress->ended = true;
        } else if (state == QAudio::IdleState) {
            // Example: a 1000 ms sound whose sink goes idle after 200 ms starts the check timer
            // for 800 ms; when it fires, update runs again and ends the sound.
            qint64 rest = soundMs - progress->started.elapsed();
            if (rest <= 0) progress->ended = true;
            else if (!check->isActive()) check->start(static_cast<int>(rest));
        }
    };
    QObject::connect(sink, &QAudioSink::stateChanged, sink, update);
    QObject::connect(check, &QTimer::timeout, sink, update);
    // The limit is the length plus 3000 ms, capped at one hour, so a 1000 ms sound is overdue
    // after 4000 ms.
    limit->start(static_cast<int>(std::min<qint64>(soundMs + graceMs, 3600 * 1000)));

    if (!synchronous) {
        // Deletes itself once ended.
        auto finish = [progress, sink] {
            // A sound that ended by time while its sink is still idle or active is stopped first,
            // then deleted once control returns to the event loop.
            if (progress->ended && sink->state() != QAudio::StoppedState) sink->stop();
            if (progress->ended) sink->deleteLater();
        };
        QObject::connect(sink, &QAudioSink::stateChanged, sink, finish);
        QObject::connect(check, &QTimer::timeout, sink, finish);
        QObject::connect(limit, &QTimer::timeout, sink, finish);
        update();
        // Run once now in case the sink reached its final state before the connections existed.
        finish();
        return true;
    }

    update();
    // The nested loop is skipped when the sound has already ended.
    if (!progress->ended) {
        QEventLoop loop;
        auto quitWhenEnded = [progress, &loop] {
            if (progress->ended) loop.quit();
        };
        QObject::connect(sink, &QAudioSink::stateChanged, &loop, quitWhenEnded);
        QObject::connect(check, &QTimer::timeout, &loop, quitWhenEnded);
        QObject::connect(limit, &QTimer::timeout, &loop, quitWhenEnded);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const bool overdue = progress->overdue;
    QAudio::Error error = sink->error();
    sink->stop();
    delete sink;
    // An overdue sound reports false even though it was played.
    return !overdue && (error == QAudio::NoError || error == QAudio::UnderrunError);
}

} // namespace pelix
