// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "decodedsound.h"

#include <QFile>
#include <QResource>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

// libsndfile's virtual I/O over a byte array, for the clips in the
// program's resources.
struct MemoryFile
{
    // Borrowed, not owned: the array must outlive the open sound file that reads through it.
    const QByteArray *data;
    // Stays within 0 and the array's size, since the seek clamps it and a read advances it by no
    // more than what is left; memoryRead relies on this for its subtraction.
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
    // A target outside the array is moved to the nearest end instead of failing: in 100 bytes, 20
    // past the end gives 100, and 8 before the end gives 92.
    file->position = std::clamp<sf_count_t>(target, 0, size);
    return file->position;
}

sf_count_t memoryRead(void *buffer, sf_count_t count, void *user)
{
    auto *file = static_cast<MemoryFile *>(user);
    // Near the end the read comes up short: with 100 bytes and position 92, a request for 16
    // returns 8, and the next one returns 0.
    const sf_count_t n = std::min<sf_count_t>(count, file->data->size() - file->position);
    std::memcpy(buffer, file->data->constData() + file->position, static_cast<size_t>(n));
    file->position += n;
    return n;
}

sf_count_t memoryWrite(const void *, sf_count_t, void *)
{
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
    // The open failed, so there is nothing to close; the default format makes the sound invalid.
    if (!file)
        return result;
    if (info.channels > 0 && info.samplerate > 0) {
        QByteArray pcm;
        const qsizetype frameBytes = qsizetype(info.channels) * qsizetype(sizeof(short));
        // Ogg files may under-report their length; read in chunks until the end.
        constexpr sf_count_t chunkFrames = 8192;
        // Only a saving of reallocations, as the loop decides the real length. The upper bound
        // keeps a huge frame count in a header from reserving memory before anything has been
        // decoded.
        if (info.frames > 0 && info.frames < (sf_count_t(1) << 26))
            pcm.reserve(qsizetype(info.frames) * frameBytes);
        QByteArray chunk(qsizetype(chunkFrames) * frameBytes, Qt::Uninitialized);
        for (;;) {
            // Counts frames, not samples: a full stereo chunk is 8192 frames of 4 bytes, 32768
            // bytes.
            const sf_count_t got = sf_readf_short(file, reinterpret_cast<short *>(chunk.data()), chunkFrames);
            // The end and a read error both stop here, and what was decoded before is kept.
            if (got <= 0)
                break;
            pcm.append(chunk.constData(), qsizetype(got) * frameBytes);
        }
        if (!pcm.isEmpty()) {
            result.first.setSampleRate(info.samplerate);
            result.first.setChannelCount(info.channels);
            result.first.setSampleFormat(QAudioFormat::Int16);
            result.second = pcm;
        }
    }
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
    SF_VIRTUAL_IO io { memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell };
    // Both locals may live on the stack because readAll closes the file before this function
    // returns.
    MemoryFile memory { &data, 0 };
    SF_INFO info {};
    SNDFILE *file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    DecodedSound sound;
    std::tie(sound.m_format, sound.m_pcm) = readAll(file, info);
    return sound;
}

DecodedSound DecodedSound::fromResource(const QString &path)
{
    const QResource resource(path);
    // For a compressed resource data() would give the compressed bytes; QFile below unpacks them
    // instead.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data()) {
        const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                          qsizetype(resource.size()));
        DecodedSound sound = viewOfPcmWav(bytes);
        // The view points into the resource's memory, not into the local bytes object, so it stays
        // usable after the return.
        return sound.isValid() ? sound : fromData(bytes);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? fromData(file.readAll()) : DecodedSound();
}

DecodedSound DecodedSound::viewOfPcmWav(const QByteArray &data)
{
    DecodedSound sound;
    // The samples are used in place, with no byte swapping, so the host must share the file's byte
    // order.
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return sound;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype size = data.size();
    if (size < 12 || data.left(4) != "RIFF" || data.mid(8, 4) != "WAVE")
        return sound;
    int channels = 0;
    int rate = 0;
    bool pcm16 = false;
    // The chunks one after another, each padded to an even length; "fmt "
    // comes before "data".
    for (qsizetype at = 12; at + 8 <= size;) {
        const QByteArray id = data.mid(at, 4);
        const qsizetype length = qFromLittleEndian<quint32>(bytes + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (length < 16 || body + 16 > size)
                return sound;
            const int format = qFromLittleEndian<quint16>(bytes + body);
            channels = qFromLittleEndian<quint16>(bytes + body + 2);
            rate = int(qFromLittleEndian<quint32>(bytes + body + 4));
            const int blockAlign = qFromLittleEndian<quint16>(bytes + body + 12);
            const int bits = qFromLittleEndian<quint16>(bytes + body + 14);
            // Stereo, for example, needs a blockAlign of 4; a mismatch leaves the file to the
            // decoder.
            pcm16 = format == 1 && bits == 16 && channels > 0 && channels <= 8 && rate > 0
                && blockAlign == channels * 2;
        } else if (id == "data") {
            if (!pcm16)
                return sound;
            // A data chunk cut short keeps its whole frames.
            const qsizetype frameBytes = qsizetype(channels) * 2;
            const qsizetype available = std::min(length, size - body);
            // With stereo frames of 4 bytes and 1003 bytes left of a longer chunk, 1000 are used.
            const qsizetype usable = available - available % frameBytes;
            if (usable <= 0)
                return sound;
            sound.m_format.setSampleRate(rate);
            sound.m_format.setChannelCount(channels);
            sound.m_format.setSampleFormat(QAudioFormat::Int16);
            sound.m_pcm = QByteArray::fromRawData(data.constData() + body, usable);
            return sound;
        }
        // Compared with what remains, so that the step below cannot pass the end by more than the
        // padding byte.
        if (length > size - body)
            return sound;
        // A chunk at 12 with 5 bytes of content has its body at 20, and the next chunk starts at
        // 26.
        at = body + length + (length & 1);
    }
    return sound;
}

qint64 DecodedSound::durationMs() const
{
    // durationForBytes counts microseconds: 176400 bytes of 44100 Hz stereo give 1000000, hence
    // 1000 ms.
    return isValid() ? m_format.durationForBytes(qint32(m_pcm.size())) / 1000 : 0;
}
