#include "platform/QtSound.h"

#include "platform/WavImage.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <memory>

namespace pelix {

namespace {

constexpr qint64 maxFileBytes = 512LL * 1024 * 1024;
constexpr int graceMs = 3000;

QAudioFormat::SampleFormat sampleFormat(WavInfo::Sample s)
{
    switch (s) {
    case WavInfo::Sample::UInt8: return QAudioFormat::UInt8;
    case WavInfo::Sample::Int16: return QAudioFormat::Int16;
    case WavInfo::Sample::Int32: return QAudioFormat::Int32;
    case WavInfo::Sample::Float32: return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

bool finished(QAudio::State s)
{
    return s == QAudio::IdleState || s == QAudio::StoppedState;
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
    if (path.empty() || !file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes) return false;
    QByteArray image = file.readAll();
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
    buffer->setData(image.mid(static_cast<qsizetype>(info->dataOffset), static_cast<qsizetype>(info->dataSize)));
    buffer->open(QIODevice::ReadOnly);
    current_ = sink;

    qint64 frames = static_cast<qint64>(info->dataSize) / info->bytesPerFrame;
    int limitMs = static_cast<int>(std::min<qint64>(frames * 1000 / info->sampleRate + graceMs, 3600 * 1000));
    auto* limit = new QTimer(sink);
    limit->setSingleShot(true);

    sink->start(buffer);
    if (sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError) {
        delete sink;
        return false;
    }

    if (!synchronous) {
        // Ends itself: stopped and deleted once played, stopped or overdue.
        auto done = std::make_shared<bool>(false);
        auto end = [sink, done] {
            if (*done) return;
            *done = true;
            sink->stop();
            sink->deleteLater();
        };
        QObject::connect(sink, &QAudioSink::stateChanged, sink, [end](QAudio::State s) {
            if (finished(s)) end();
        });
        QObject::connect(limit, &QTimer::timeout, sink, end);
        limit->start(limitMs);
        if (finished(sink->state())) end();
        return true;
    }

    bool overdue = false;
    if (!finished(sink->state())) {
        QEventLoop loop;
        QObject::connect(sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State s) {
            if (finished(s)) loop.quit();
        });
        QObject::connect(limit, &QTimer::timeout, &loop, [&loop, &overdue] {
            overdue = true;
            loop.quit();
        });
        limit->start(limitMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QAudio::Error error = sink->error();
    sink->stop();
    delete sink;
    return !overdue && (error == QAudio::NoError || error == QAudio::UnderrunError);
}

} // namespace pelix
