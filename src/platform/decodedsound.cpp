// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "decodedsound.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

// libsndfile's virtual I/O over a byte array, for the clips in the
// program's resources.
struct MemoryFile
{
    // Borrowed, not owned: the array has to outlive the SNDFILE that reads through this struct.
    const QByteArray *data;
    // Stays within 0 and the data's size: memorySeek() clamps it and memoryRead() advances by no
    // more than what is left.
    sf_count_t position;
};

sf_count_t memoryLength(void *user)
{
    return static_cast<MemoryFile *>(user)->data->size();
}

sf_count_t memorySeek(sf_count_t offset, int whence, void *user)
{
    auto *file = static_cast<MemoryFile *>(user);
    const sf_count_t size = file->data->size();
    sf_count_t target = offset;
    if (whence == SEEK_CUR)
        target += file->position;
    else if (whence == SEEK_END)
        target += size;
    // A seek outside the data stops at the nearer end: with 100 bytes, -120 from SEEK_END gives
    // -20 and so 0.
    file->position = std::clamp<sf_count_t>(target, 0, size);
    return file->position;
}

sf_count_t memoryRead(void *buffer, sf_count_t count, void *user)
{
    auto *file = static_cast<MemoryFile *>(user);
    // At the end of the data this is 0, which libsndfile takes as the end of the file.
    const sf_count_t n = std::min<sf_count_t>(count, file->data->size() - file->position);
    std::memcpy(buffer, file->data->constData() + file->position, static_cast<size_t>(n));
    file->position += n;
    return n;
}

sf_count_t memoryWrite(const void *, sf_count_t, void *)
{
    // Fills the write slot of the callback table; the file is opened with SFM_READ only.
    return 0;
}

sf_count_t memoryTell(void *user)
{
    return static_cast<MemoryFile *>(user)->position;
}

// Reads every frame of an open file as 16-bit samples and closes it.
// Decoding into 16 bits lets libsndfile do the conversion from float
// (Vorbis) itself; every sink accepts the result.
std::pair<QAudioFormat, QByteArray> readAll(SNDFILE *file, const SF_INFO &info)
{
    std::pair<QAudioFormat, QByteArray> result;
    // A failed open arrives here as null: the result is a default format with no samples, and
    // there is nothing to close.
    if (!file)
        return result;
    if (info.channels > 0 && info.samplerate > 0) {
        QByteArray pcm;
        // One sample for each channel: 2 * 2 = 4 bytes for stereo.
        const qsizetype frameBytes = qsizetype(info.channels) * qsizetype(sizeof(short));
        // Ogg files may under-report their length; read in chunks until the end.
        constexpr sf_count_t chunkFrames = 8192;
        // The stated length only sizes the reservation. From 2^26 frames up (256 MiB in stereo) it
        // is ignored, so that a wild header cannot claim the memory; the loop still reads such a
        // file.
        if (info.frames > 0 && info.frames < (sf_count_t(1) << 26))
            pcm.reserve(qsizetype(info.frames) * frameBytes);
        QByteArray chunk(qsizetype(chunkFrames) * frameBytes, Qt::Uninitialized);
        for (;;) {
            const sf_count_t got = sf_readf_short(file, reinterpret_cast<short *>(chunk.data()), chunkFrames);
            // An error ends the loop as the end of the file does, and the frames decoded before it
            // are kept.
            if (got <= 0)
                break;
            pcm.append(chunk.constData(), qsizetype(got) * frameBytes);
        }
        // Format and samples are set together or not at all.
        if (!pcm.isEmpty()) {
            result.first.setSampleRate(info.samplerate);
            result.first.setChannelCount(info.channels);
            result.first.setSampleFormat(QAudioFormat::Int16);
            result.second = pcm;
        }
    }
    // Every opened file is closed here, also one with unusable channels or rate, so callers must
    // not close it.
    sf_close(file);
    return result;
}

} // namespace

DecodedSound DecodedSound::fromFile(const QString &path)
{
    SF_INFO info {};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    DecodedSound sound;
    std::tie(sound.m_format, sound.m_pcm) = readAll(file, info);
    return sound;
}

DecodedSound DecodedSound::fromData(const QByteArray &data)
{
    // The order is fixed by SF_VIRTUAL_IO: length, seek, read, write, tell.
    SF_VIRTUAL_IO io { memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell };
    // A local is enough, since readAll() closes the file before this function returns.
    MemoryFile memory { &data, 0 };
    SF_INFO info {};
    SNDFILE *file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    DecodedSound sound;
    std::tie(sound.m_format, sound.m_pcm) = readAll(file, info);
    return sound;
}

qint64 DecodedSound::durationMs() const
{
    // durationForBytes() counts microseconds: 176400 bytes of 44100 Hz stereo give 1000000, so
    // 1000 ms.
    return isValid() ? m_format.durationForBytes(qint32(m_pcm.size())) / 1000 : 0;
}
