/*
 * Turns the scanned payload folder into a Plan: an ordered list of entries, each with its stored
 * name, source path and size, or else a list of problems. Planner walks the tree depth-first,
 * taking a folder's files before its subfolders and sorting each group by stored name. Stored
 * paths are joined with backslashes and source paths with '/'. Problems are collected instead of
 * thrown, so one run reports every bad name it meets. Only a plan that is Ok goes on to
 * FolderOrderProblems, which replays each extraction mode to check that a folder's parent exists
 * before an entry lands in it.
 */
#include "payload_plan.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "payload/archive_format.h"

namespace setuppack {
namespace {

struct NamedFile {
    std::string stored;
    const PayloadFile* file;
};

struct NamedFolder {
    std::string stored;
    const PayloadFolder* folder;
};

// Characters no Windows file name may hold, and the separator a Linux name may.
bool HasForbiddenCharacter(const std::string& name) {
    // Bytes below 0x20 count as forbidden along with the listed punctuation.
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || std::string("<>:\"|?*\\/").find(c) != std::string::npos)
            return true;
    }
    return false;
}

std::string FoldCase(std::string text) {
    // Only ASCII A to Z are folded; other bytes, including a code page's letters, are compared as
    // they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

class Planner {
public:
    explicit Planner(const std::optional<CodePage>& codePage) : codePage_(codePage) {}

    Plan Run(const PayloadFolder& root) {
        AddFolder(root, "", "");
        // fileCount_ counts every file seen, including those whose names were refused, so the
        // limit is judged on the whole folder.
        if (fileCount_ > payload::kMaxOffsetCount - 1)
            Problem("the payload holds " + std::to_string(fileCount_) + " files; an archive holds at most " +
                    std::to_string(payload::kMaxOffsetCount - 1));
        if (plan_.Ok()) {
            std::vector<std::string> names;
            for (const PlannedEntry& entry : plan_.entries) names.push_back(entry.storedName);
            plan_.problems = FolderOrderProblems(names, codePage_);
        }
        return std::move(plan_);
    }

private:
    void AddFolder(const PayloadFolder& folder, const std::string& storedPrefix, const std::string& sourcePrefix) {
        for (const std::string& other : folder.others)
            Problem(sourcePrefix + other + ": neither a regular file nor a folder (links cannot be stored)");
        const bool isRoot = storedPrefix.empty();
        if (!isRoot && folder.files.empty())
            Problem(sourcePrefix +
                    ": the folder holds no files of its own; the installer creates only the "
                    "folder of an entry, so every folder needs a file directly in it");

        // A name refused by Stored is left out here but leaves its problem behind; a refused
        // folder is not descended into.
        std::vector<NamedFile> files;
        for (const PayloadFile& file : folder.files)
            if (auto stored = Stored(file.name, sourcePrefix)) files.push_back({*stored, &file});
        std::vector<NamedFolder> folders;
        for (const PayloadFolder& child : folder.folders)
            if (auto stored = Stored(child.name, sourcePrefix)) folders.push_back({*stored, &child});
        CheckCaseCollisions(files, folders, sourcePrefix);

        // Sorting by stored bytes makes the entry order independent of the order the listing gave.
        std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.stored < b.stored; });
        std::sort(folders.begin(), folders.end(), [](auto& a, auto& b) { return a.stored < b.stored; });
        fileCount_ += folder.files.size();
        // Files come before subfolders, so a folder's own files get their entries before any
        // deeper entry.
        for (const NamedFile& file : files)
            AddFile(*file.file, storedPrefix + file.stored, sourcePrefix + file.file->name);
        for (const NamedFolder& child : folders)
            AddFolder(*child.folder, storedPrefix + child.stored + "\\", sourcePrefix + child.folder->name + "/");
    }

    void AddFile(const PayloadFile& file, const std::string& storedName, const std::string& sourcePath) {
        // An entry is added only when this file raised no problem of its own, judged by the
        // problem count.
        const size_t problemsBefore = plan_.problems.size();
        if (file.size == 0) Problem(sourcePath + ": the file is empty; an archive cannot store empty files");
        // A name that is too long is not also checked for safety, so at most one of the two name
        // messages appears for a file.
        if (storedName.size() > payload::kMaxNameBytes)
            Problem(sourcePath + ": the stored name is " + std::to_string(storedName.size()) + " bytes long; at most " +
                    std::to_string(payload::kMaxNameBytes) + " fit");
        else if (!payload::IsSafeEntryName(storedName))
            Problem(sourcePath + ": the name would lead out of the installation folder");
        if (plan_.problems.size() == problemsBefore) plan_.entries.push_back({storedName, sourcePath, file.size});
    }

    std::optional<std::string> Stored(const std::string& name, const std::string& sourcePrefix) {
        // A forbidden character stops the name before any code page conversion is tried.
        if (HasForbiddenCharacter(name)) {
            Problem(sourcePrefix + name + ": the name holds a character Windows does not allow in file names");
            return std::nullopt;
        }
        auto stored = StoredName(name, codePage_);
        if (!stored && !codePage_)
            Problem(sourcePrefix + name + ": the name is not ASCII; give --codepage N to store it in a code page");
        else if (!stored)
            Problem(sourcePrefix + name + ": the name cannot be written exactly in code page " +
                    std::to_string(codePage_->number));
        return stored;
    }

    // Files and folders of one folder share one map, so a file and a subfolder differing only in
    // case collide too. For Readme.txt then README.TXT, both folding to readme.txt, the second is
    // reported against the first.
    void CheckCaseCollisions(const std::vector<NamedFile>& files, const std::vector<NamedFolder>& folders,
                             const std::string& sourcePrefix) {
        std::map<std::string, std::string> seen;  // folded stored name -> source name
        auto check = [&](const std::string& stored, const std::string& source) {
            auto [it, added] = seen.emplace(FoldCase(stored), source);
            if (!added)
                Problem(sourcePrefix + source + ": differs from " + sourcePrefix + it->second +
                        " only in letter case; Windows would write both to one file");
        };
        for (const NamedFile& file : files) check(file.stored, file.file->name);
        for (const NamedFolder& folder : folders) check(folder.stored, folder.folder->name);
    }

    void Problem(std::string text) { plan_.problems.push_back(std::move(text)); }

    std::optional<CodePage> codePage_;
    Plan plan_;
    size_t fileCount_ = 0;
};

std::string FolderOf(const std::string& name, payload::LeadByteTest isLeadByte) {
    const size_t separator = common::LastBackslash(name, isLeadByte);
    return separator == std::string::npos ? std::string() : name.substr(0, separator);
}

}  // namespace

Plan PlanPayload(const PayloadFolder& root, const std::optional<CodePage>& codePage) {
    return Planner(codePage).Run(root);
}

std::vector<std::string> FolderOrderProblems(const std::vector<std::string>& storedNames,
                                             const std::optional<CodePage>& codePage) {
    const payload::LeadByteTest isLeadByte = codePage ? codePage->isLeadByte : payload::NoLeadBytes;
    std::vector<std::string> problems;
    const std::pair<payload::ExtractMode, const char*> modes[] = {{payload::ExtractMode::Product, "product"},
                                                                  {payload::ExtractMode::Driver, "driver"}};
    for (const auto& [mode, modeName] : modes) {
        // The root exists before any entry, and each mode starts its own record.
        std::set<std::string> created{""};
        for (size_t i = 0; i < storedNames.size(); ++i) {
            const std::string folder = FolderOf(storedNames[i], isLeadByte);
            // Entries whose folder the mode sends anywhere but under the root are not tracked.
            if (payload::DestinationOf(mode, folder) != payload::Destination::UnderRoot) continue;
            const std::string parent = FolderOf(folder, isLeadByte);
            // A problem is raised only the first time a folder appears, and only when its parent
            // has not appeared yet. For a\b\x.txt as the first entry, folder a\b is recorded while
            // its parent a is missing. The folder is recorded even then, so it is reported once
            // per mode.
            if (!folder.empty() && created.insert(folder).second && created.count(parent) == 0)
                problems.push_back("entry " + std::to_string(i) + " \"" + Utf8Name(storedNames[i], codePage) +
                                   "\": the " + modeName + " extraction writes it before its folder's parent \"" +
                                   Utf8Name(parent, codePage) + "\" exists");
        }
    }
    return problems;
}

}  // namespace setuppack
