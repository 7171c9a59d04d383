#include "engine/Media/VideoPlayer.h"

#include <QAudioOutput>
#include <QImage>
#include <QMediaPlayer>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Assets/Texture.h"
#include "engine/Assets/TextureImpl.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"
#include "engine/Host/Application.h"
#include "engine/Media/SoundDevice.h"

namespace Engine {

namespace {
QUrl SourceUrl(const std::string& url)
{
    const QString text = QString::fromStdString(url);
    return text.contains("://") ? QUrl(text) : QUrl::fromLocalFile(text);
}

// The frame scaled to fit inside width x height, centred, the rest clear.
QImage Fitted(const QImage& frame, int width, int height)
{
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    const QSize size = frame.size().scaled(width, height, Qt::KeepAspectRatio);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect((width - size.width()) / 2, (height - size.height()) / 2, size.width(), size.height()), frame);
    return target;
}
} // namespace

// The Qt side. Its notifications are handed to the frame loop through the main-thread queue,
// tagged with the source they belong to, so that news of a replaced source is dropped.
struct VideoPlayer::Media {
    // The outputs are made before the player, which therefore goes first.
    QVideoSink sink;
    std::unique_ptr<QAudioOutput> audio;
    QMediaPlayer player;
    unsigned source = 0;
    bool loading = false;
    bool errorReported = false;
    // Only the newest frame is converted: frames that came in between are skipped.
    QVideoFrame latest;
    bool framePosted = false;

    // The clip's threads are stopped before the outputs they draw and sound into are taken away:
    // left to the player's own teardown, the outputs are swapped out of the running pipeline and
    // a decoder's thread can crash while it goes. Clearing the source waits for those threads
    // (a few tenths of a second, a second for a clip that failed); stopping first would also
    // seek back and wait for that.
    ~Media()
    {
        QObject::disconnect(&player, nullptr, nullptr, nullptr);
        QObject::disconnect(&sink, nullptr, nullptr, nullptr);
        if (!player.source().isEmpty())
            player.setSource(QUrl());
        player.setVideoSink(nullptr);
        player.setAudioOutput(nullptr);
    }
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::EnsureMedia()
{
    if (_media)
        return true;
    if (!Application::Exists())
        return false;
    _media = std::make_unique<Media>();
    Media& m = *_media;
    m.player.setVideoSink(&m.sink);
    if (SoundDevice::Exists()) {
        m.audio = std::make_unique<QAudioOutput>();
        m.audio->setMuted(_muted);
        m.player.setAudioOutput(m.audio.get());
    }
    const Handle<VideoPlayer> self(this);
    QObject::connect(&m.player, &QMediaPlayer::mediaStatusChanged, &m.player, [self, &m](QMediaPlayer::MediaStatus status) {
        MainThread::Post([self, status, source = m.source] {
            if (self && self->_media && self->_media->source == source)
                self->OnStatus(static_cast<int>(status));
        });
    });
    QObject::connect(&m.player, &QMediaPlayer::errorOccurred, &m.player, [self, &m](QMediaPlayer::Error, const QString& text) {
        m.loading = false;
        if (m.errorReported || !self)
            return;
        m.errorReported = true;
        Log::Warning("Video " + self->_url + " could not be played: " + text.toStdString());
    });
    QObject::connect(&m.sink, &QVideoSink::videoFrameChanged, &m.sink, [self, &m](const QVideoFrame& frame) {
        if (!frame.isValid())
            return;
        m.latest = frame;
        if (m.framePosted)
            return;
        m.framePosted = true;
        MainThread::Post([self] {
            if (self && self->_media)
                self->OnFrame();
        });
    });
    if (!m.player.isAvailable())
        Log::Error("Video playback is not available on this system");
    return true;
}

void VideoPlayer::SetUrl(const std::string& url)
{
    if (url == _url && _media && (_prepared || _media->loading))
        return;
    _url = url;
    _prepared = false;
    _playWhenPrepared = false;
    if (!EnsureMedia()) {
        Log::Error("Video " + url + " cannot be played before the application exists");
        return;
    }
    ++_media->source;
    _media->latest = QVideoFrame();
    _media->errorReported = false;
    _media->loading = !url.empty();
    _media->player.setSource(url.empty() ? QUrl() : SourceUrl(url));
}

void VideoPlayer::Prepare()
{
    if (_url.empty() || !_media) {
        Log::Warning("Video player " + Object().Name() + " has no source to prepare");
        return;
    }
    if (_prepared || _media->loading)
        return;
    // The player ignores a source it already has: clear it first so that it reads it again.
    ++_media->source;
    _media->errorReported = false;
    _media->loading = true;
    _media->player.setSource(QUrl());
    _media->player.setSource(SourceUrl(_url));
}

void VideoPlayer::Play()
{
    if (!_prepared) {
        _playWhenPrepared = true;
        Prepare();
        return;
    }
    _media->player.play();
}

void VideoPlayer::Pause()
{
    _playWhenPrepared = false;
    if (_media)
        _media->player.pause();
}

void VideoPlayer::Stop()
{
    _playWhenPrepared = false;
    if (_media)
        _media->player.stop();
}

bool VideoPlayer::IsPlaying() const { return _media && _media->player.playbackState() == QMediaPlayer::PlayingState; }

double VideoPlayer::Time() const { return _media ? _media->player.position() / 1000.0 : 0; }

void VideoPlayer::SetTime(double seconds)
{
    if (_media)
        _media->player.setPosition(static_cast<qint64>(std::llround(seconds * 1000)));
}

double VideoPlayer::Length() const { return _media && _prepared ? _media->player.duration() / 1000.0 : 0; }

void VideoPlayer::SetMuted(bool muted)
{
    _muted = muted;
    if (_media && _media->audio)
        _media->audio->setMuted(muted);
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture> texture) { _target = std::move(texture); }

void VideoPlayer::OnStatus(int status)
{
    switch (static_cast<QMediaPlayer::MediaStatus>(status)) {
    case QMediaPlayer::LoadedMedia:
        _media->loading = false;
        // The news of a source given up for none comes late: a player without a source is never ready.
        if (_prepared || _url.empty())
            return;
        _prepared = true;
        {
            // A handler may destroy the player.
            const Handle<VideoPlayer> self(this);
            Prepared.Raise();
            if (!self)
                return;
        }
        if (_playWhenPrepared) {
            _playWhenPrepared = false;
            _media->player.play();
        }
        return;
    case QMediaPlayer::EndOfMedia:
        // Restarted before the event, so that a handler that pauses or stops has the last word.
        if (_looping)
            _media->player.play();
        LoopPointReached.Raise();
        return;
    case QMediaPlayer::InvalidMedia:
        _media->loading = false;
        _prepared = false;
        _playWhenPrepared = false;
        return;
    default:
        return;
    }
}

void VideoPlayer::OnFrame()
{
    Media& m = *_media;
    m.framePosted = false;
    const QVideoFrame frame = std::exchange(m.latest, QVideoFrame());
    if (!frame.isValid())
        return;
    if (_target) {
        const QImage image = frame.toImage();
        if (image.isNull()) {
            Log::Warning("A frame of video " + _url + " could not be converted");
            return;
        }
        if (_targetWidth > 0 && _targetHeight > 0)
            _target->GetImpl().SetRaster(Fitted(image, _targetWidth, _targetHeight));
        else
            _target->GetImpl().SetRaster(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    FrameReady.Raise();
}

void VideoPlayer::SetTargetSize(int width, int height)
{
    if (width < 0 || height < 0 || (width == 0) != (height == 0)) {
        Log::Error("Video target size " + std::to_string(width) + " x " + std::to_string(height) + " is not a size");
        return;
    }
    _targetWidth = width;
    _targetHeight = height;
}

void VideoPlayer::OnDisable() { Pause(); }

} // namespace Engine
