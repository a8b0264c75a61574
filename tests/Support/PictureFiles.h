#pragma once

#include <cstdint>
#include <string>

/// Picture files made byte by byte, to show what a decoder or a check makes of each kind.
namespace Fablekit::PictureFiles {

std::string BigEndian(uint32_t value);
/// A PNG chunk, its length and checksum around it.
std::string Chunk(const std::string& type, const std::string& data);
/// A zlib stream of so many zero bytes, deflated a piece at a time.
std::string DeflatedZeros(size_t count);
std::string Repeated(const std::string& piece, size_t count);

/// A black PNG whose pixel data goes on past its rows with more zeros, with other chunks before and after the data.
/// Its header may claim other sides than its data has.
std::string Png(int side, size_t zerosPastRows = 0, const std::string& before = "", const std::string& after = "",
                uint32_t claimedSide = 0);

/// A progressive JPEG of a gradient, as an encoder writes it, or a plain one of a single scan.
std::string Jpeg(int width, int height, bool progressive = true);
int ScansOf(const std::string& jpeg);
/// The JPEG with its last scan, a refinement, repeated until it has this many.
std::string WithScans(std::string jpeg, int scans);
/// Counts the markers that begin a segment, in a JPEG whose coded data holds no restarts.
int SegmentsOf(const std::string& jpeg);
/// The JPEG with so many empty comments after its start.
std::string WithComments(std::string jpeg, int comments);

} // namespace Fablekit::PictureFiles
