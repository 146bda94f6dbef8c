#pragma once
// What the board tests show besides messages and the status line: the STB ID, a result per
// item and per panel key, and the progress over the selected items. The page shows them with
// pictures, the CLI collects them, tests record them. Calls may come from a worker thread.
#include <QString>

namespace bw::production {

enum class ItemMark { NotTested, Passed, Failed };

class BoardTestView {
public:
    virtual ~BoardTestView() = default;
    virtual void stbId(const QString& id) { (void)id; }
    virtual void clearResults() { }
    virtual void itemResult(int item, ItemMark mark) { (void)item, (void)mark; }
    virtual void keyResult(int key, ItemMark mark) { (void)key, (void)mark; } // key 1 first
    virtual void progress(int done, int total) { (void)done, (void)total; }
};

} // namespace bw::production
