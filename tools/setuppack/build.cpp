/*
 * Builds an installer from a stub and a payload folder. BuildInstaller checks the paths and plans
 * the folder into ordered entries, then looks for the stub's integrity block and lays out the
 * offsets from the entry sizes. Only then does WriteInstaller copy the stub, zero filler, each
 * entry's name header and data, and the offset table with its count into a ".partial" file. That
 * file is renamed over the output only after the whole write succeeds. When the stub reserves an
 * integrity block, a ParallelCrc sums everything after the stub as it is written, and the block is
 * patched in place at the end.
 */
#include "build.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "archive_layout.h"
#include "common/little_endian.h"
#include "copy_range.h"
#include "errors.h"
#include "file_system.h"
#include "integrity_block.h"
#include "parallel_crc.h"
#include "payload/archive_format.h"
#include "payload_plan.h"
#include "progress.h"

namespace setuppack {
namespace {

void CheckPaths(const BuildOptions& options) {
    if (!IsFolder(options.payload)) throw Failure(options.payload + ": not a folder");
    // The finished file is renamed onto out, so an out that names the stub would replace the stub.
    if (SameFile(options.out, options.stub)) throw Failure(options.out + ": the output would overwrite the stub");
    // IsInside answers false when either path cannot be resolved, so this refuses only paths it
    // could resolve.
    if (IsInside(options.out, options.payload))
        throw Failure(options.out + ": the output must not lie inside the payload folder");
}

// Writes the value as four little-endian bytes, so 0x01020304 is appended as 04 03 02 01.
void AppendLe32(std::vector<char>& bytes, uint32_t value) {
    unsigned char le[4];
    common::WriteU32Le(le, value);
    bytes.insert(bytes.end(), le, le + sizeof le);
}

std::vector<char> HeaderOf(const PlannedEntry& entry) {
    // The header has a fixed size of kNameHeaderSize zero bytes with the stored name copied to its
    // front. The memcpy relies on storedName fitting within that size.
    std::vector<char> header(payload::kNameHeaderSize, '\0');
    std::memcpy(header.data(), entry.storedName.data(), entry.storedName.size());
    return header;
}

std::vector<char> TableOf(const Layout& layout) {
    std::vector<char> table;
    // Each offset becomes four little-endian bytes and the count follows, so two offsets make a
    // 12-byte table.
    for (uint32_t offset : layout.offsets) AppendLe32(table, offset);
    AppendLe32(table, static_cast<uint32_t>(layout.offsets.size()));
    return table;
}

InputFile OpenSource(const PlannedEntry& entry, const BuildOptions& options) {
    InputFile source(JoinPath(options.payload, entry.sourcePath), options.mapWindowSize);
    // Offsets were laid out from the planned sizes. A file that grew or shrank since it was listed
    // is refused rather than written with a length the table does not expect.
    if (source.Length() != entry.size) throw Failure(entry.sourcePath + ": the file changed while it was packed");
    return source;
}

// Writes the entry's header and data, continuing crc over them where given.
void WriteEntry(const PlannedEntry& entry, const BuildOptions& options, OutputFile& out, std::vector<char>& buffer,
                Progress& progress, ParallelCrc* crc) {
    InputFile source = OpenSource(entry, options);
    const std::vector<char> header = HeaderOf(entry);
    out.Write(header.data(), header.size());
    // The header lies after the stub, so it is part of the summed bytes.
    if (crc) crc->Add(header.data(), header.size());
    out.Append(source, 0, entry.size, buffer, &progress, crc);
}

// The checksum of everything after the stub, in the block the stub reserves.
void FillBlock(OutputFile& out, uint64_t blockPosition, uint64_t archiveLength, uint32_t crc) {
    payload::IntegrityBlock block;
    block.archiveLength = archiveLength;
    block.crc = crc;
    // Only the fields after the marker are rewritten, so the marker bytes copied from the stub
    // stay as they were.
    unsigned char fields[payload::kIntegrityBlockSize - payload::kIntegrityMarkerSize];
    payload::WriteIntegrityFields(block, fields);
    // The block lies inside the stub bytes copied at the start of the output, so its position in
    // the stub is also its position in the output.
    out.WriteAt(blockPosition + payload::kIntegrityMarkerSize, fields, sizeof fields);
}

// The sum of everything after the stub goes along with the writes: a second
// thread sums each mapped piece while this one writes it.
void WriteInstaller(const BuildOptions& options, const std::vector<PlannedEntry>& entries, InputFile& stub,
                    const std::optional<uint64_t>& blockPosition, const Layout& layout, const std::string& path,
                    std::ostream& progressOut) {
    std::vector<char> buffer(kCopyBufferSize);
    std::optional<ParallelCrc> crc;
    if (blockPosition) crc.emplace();
    // A null sum means no checksum. It also lets Append copy inside the kernel, which it refuses
    // while summing.
    ParallelCrc* sum = crc ? &*crc : nullptr;

    OutputFile out(path);
    // The stub is copied without progress and without the sum, because the checksum covers only
    // what follows the stub.
    out.Append(stub, 0, stub.Length(), buffer, nullptr);
    const std::vector<char> filler(static_cast<size_t>(layout.fillerBytes), '\0');
    out.Write(filler.data(), filler.size());
    // The filler lies after the stub, so it is summed like the entries.
    if (sum) sum->Add(filler.data(), filler.size());

    uint64_t dataBytes = 0;
    for (const PlannedEntry& entry : entries) dataBytes += entry.size;
    // Progress counts only the entries' data bytes, the sum of their planned sizes.
    Progress progress(progressOut, "packed", dataBytes);
    for (const PlannedEntry& entry : entries) WriteEntry(entry, options, out, buffer, progress, sum);

    const std::vector<char> table = TableOf(layout);
    out.Write(table.data(), table.size());
    if (sum) {
        sum->Add(table.data(), table.size());
        // The stored length spans the same bytes as the sum: a layout length of 5000 with a
        // 3000-byte stub stores 2000.
        FillBlock(out, *blockPosition, layout.length - stub.Length(), sum->Value());
    }
    // Close reports a write error that only shows when the file is closed.
    out.Close();
}

}  // namespace

void BuildInstaller(const BuildOptions& options, std::ostream& progressOut) {
    CheckPaths(options);
    const Plan plan = PlanPayload(ListPayloadFolder(options.payload), options.codePage);
    // A refusal carries every planning problem, one per line.
    if (!plan.Ok()) throw Failure(Lines(plan.problems));

    InputFile stub(options.stub, options.mapWindowSize);
    // The search buffer lives only as long as this lambda, so it is freed before the write
    // allocates its own.
    const auto blockPosition = [&] {
        std::vector<char> buffer(kCopyBufferSize);
        return FindBlock(stub, stub.Length(), buffer);
    }();
    // A stub without an integrity block is not an error. The build goes on with a notice on the
    // progress stream.
    if (!blockPosition)
        progressOut << "setuppack build: " << options.stub
                    << " reserves no integrity block; the installer carries no checksum\n";
    std::vector<uint64_t> sizes;
    for (const PlannedEntry& entry : plan.entries) sizes.push_back(entry.size);
    const auto layout = LayOut(stub.Length(), sizes);
    // LayOut returns nothing when an offset would not fit in 32 bits.
    if (!layout) throw Failure(options.out + ": the installer would pass 4 GiB, beyond the archive's 32-bit offsets");

    // Write beside the target first, so a failed build leaves no half installer behind.
    const std::string partial = options.out + ".partial";
    try {
        WriteInstaller(options, plan.entries, stub, blockPosition, *layout, partial, progressOut);
        RenameFile(partial, options.out);
    } catch (...) {
        RemoveFile(partial);
        throw;
    }
}

}  // namespace setuppack
