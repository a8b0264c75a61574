/*
 * Builds PNG and JPEG pictures as strings of bytes and counts the parts of a JPEG. Png sets chunks
 * around a zlib stream of zeros, while Jpeg lets Qt encode a gradient. WithScans and WithComments
 * lengthen a finished JPEG by repeating pieces of it, and the two counters find markers by
 * searching for their bytes.
 */
#include "Support/PictureFiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <zlib.h>

namespace Fablekit::PictureFiles {

std::string BigEndian(uint32_t value) {
    return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    // The length counts the data alone, the checksum covers the type as well.
    return BigEndian(data.size()) + typed +
           BigEndian(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

std::string DeflatedZeros(size_t count) {
    z_stream stream{};
    deflateInit(&stream, 1);
    std::string zeros(1 << 20, '\0'), deflated, piece(1 << 20, '\0');
    for (int flush = Z_NO_FLUSH; flush != Z_FINISH;) {
        const size_t taken = std::min(count, zeros.size());
        count -= taken;
        // The last piece must carry Z_FINISH to close the stream. A count of 0 still takes one
        // round, which gives a valid empty stream.
        flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(taken);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(piece.data());
            stream.avail_out = static_cast<uInt>(piece.size());
            deflate(&stream, flush);
            // An output piece filled to the brim may mean that more is pending, so the loop asks
            // again until room is left.
            deflated.append(piece.data(), piece.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return deflated;
}

std::string Repeated(const std::string& piece, size_t count) {
    std::string whole;
    whole.reserve(piece.size() * count);
    for (size_t index = 0; index < count; ++index)
        whole += piece;
    return whole;
}

std::string Png(int side, size_t zerosPastRows, const std::string& before, const std::string& after,
                uint32_t claimedSide) {
    const uint32_t claimed = claimedSide ? claimedSide : side;
    // Each row is a filter byte and three bytes a pixel: a side of 2 gives 2 * (1 + 6) = 14.
    const size_t rows = size_t(side) * (1 + 3 * side);
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           Chunk("IHDR", BigEndian(claimed) + BigEndian(claimed) + std::string{8, 2, 0, 0, 0}) + before +
           Chunk("IDAT", DeflatedZeros(rows + zerosPastRows)) + after + Chunk("IEND", "");
}

std::string Jpeg(int width, int height, bool progressive) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "jpg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return encoded.data().toStdString();
}

int ScansOf(const std::string& jpeg) {
    int scans = 0;
    for (size_t at = jpeg.find("\xFF\xDA"); at != std::string::npos; at = jpeg.find("\xFF\xDA", at + 2))
        ++scans;
    return scans;
}

// Coded data holds no 0xFF but before a zero, so the last start of a scan is the last scan's.
std::string WithScans(std::string jpeg, int scans) {
    const std::string end = "\xFF\xD9";
    // Expects the end marker as the last two bytes, and takes it off so that the copies go before
    // it. A JPEG that has enough scans comes back unchanged.
    jpeg.resize(jpeg.size() - end.size());
    const std::string last = jpeg.substr(jpeg.rfind("\xFF\xDA"));
    for (int count = ScansOf(jpeg); count < scans; ++count)
        jpeg += last;
    return jpeg + end;
}

int SegmentsOf(const std::string& jpeg) {
    int segments = 0;
    for (size_t at = jpeg.find('\xFF'); at != std::string::npos && at + 1 < jpeg.size();
         at = jpeg.find('\xFF', at + 1)) {
        const auto marker = static_cast<uint8_t>(jpeg[at + 1]);
        // Left out are a stuffed zero, a fill byte and the markers D0 to D9 (restarts, start and
        // end), which have no length field.
        segments += marker != 0x00 && marker != 0xFF && (marker < 0xD0 || marker > 0xD9);
    }
    return segments;
}

std::string WithComments(std::string jpeg, int comments) {
    // Goes in after the two-byte start marker. A length of 2 counts only the length field itself,
    // so the comment is empty. The explicit 4 keeps the zero byte in the string.
    return jpeg.insert(2, Repeated(std::string("\xFF\xFE\x00\x02", 4), comments));
}

} // namespace Fablekit::PictureFiles
