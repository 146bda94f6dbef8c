/*
 * Streams a key file into KeyStore inside one transaction: records are read in batches of
 * insertBatchSize, inserted with the request's place and comment, and progress is reported after
 * each batch; any refusal rolls back, so nothing is committed unless every whole record went in
 * and no partial record trails them.
 */
#include "hdcp/KeyFileImport.h"

#include "hdcp/HdcpTexts.h"

#include <QFile>

namespace bw::hdcp {

namespace {

ImportOutcome refused(const char* text, QString detail = {})
{
    return ImportOutcome {false, 0, Message {"Hdcp", text, Icon::Error, {}}, std::move(detail)};
}

} // namespace

ImportOutcome importKeyFile(KeyStore& store, const ImportRequest& request, const ImportProgress& progress)
{
    if (request.path.isEmpty())
        return refused(texts::kChooseFile);
    if (!store.beginTransaction())
        return ImportOutcome {false, 0, store.failure(), store.failureDetail()};

    QFile file(request.path);
    if (!file.open(QIODevice::ReadOnly)) {
        store.rollback();
        return refused(texts::kOpenFileFailed, file.errorString());
    }
    // A file shorter than the 4-byte header has no records; e.g. 4 + 616 + 10 bytes gives body
    // 626, total 2 and a remainder of 10.
    const qint64 body = std::max<qint64>(0, file.size() - kKeyFileHeader);
    const qint64 total = body / kKeySize;
    file.seek(std::min<qint64>(file.size(), kKeyFileHeader));

    // Records are checked in file order, so a duplicate is reported before a broken tail.
    qint64 done = 0;
    const int batchSize = store.insertBatchSize();
    while (done < total) {
        const qint64 count = std::min<qint64>(batchSize, total - done);
        const QByteArray chunk = file.read(count * kKeySize);
        if (chunk.size() != count * kKeySize) {
            store.rollback();
            return refused(texts::kOpenFileFailed, file.errorString());
        }
        QList<QByteArray> keys;
        keys.reserve(count);
        for (qint64 i = 0; i < count; ++i)
            keys.push_back(chunk.mid(i * kKeySize, kKeySize));
        switch (store.insertKeys(keys, request.place, request.comment)) {
        case InsertStatus::Inserted: break;
        case InsertStatus::Duplicate: store.rollback(); return refused(texts::kAlreadyImported);
        case InsertStatus::Failed: {
            ImportOutcome out {false, 0, store.failure(), store.failureDetail()};
            store.rollback();
            return out;
        }
        }
        done += count;
        if (progress)
            progress(done, total);
    }
    // The partial tail is judged only after the whole records were inserted, which is why
    // duplicates are reported first; those insertions are then rolled back.
    if (body % kKeySize != 0) {
        store.rollback();
        return refused(texts::kBrokenFile);
    }
    if (!store.commit())
        return ImportOutcome {false, 0, store.failure(), store.failureDetail()};
    // imported is the file's record count, all of which were committed.
    return ImportOutcome {true, total, Message {"Hdcp", texts::kImportDone, Icon::Information, {}}, {}};
}

} // namespace bw::hdcp
