#pragma once
// CGenerationsControl: the number of generations of a Configure Form dialog, held between the report's
// limits, with the rows of per-generation controls (up to eight) that the number enables: a row is in
// use while the number exceeds its index. Typing a number re-enables the rows at once.

#include <vector>

class CDataExchange;
class CWnd;

class CGenerationsControl
{
public:
    // `rows` lists each row's control ids, first generation first.
    CGenerationsControl(int minGenerations, int maxGenerations, std::vector<std::vector<int>> rows = {});

    // The dialog calls it before its base initialisation, and sets m_bInitialising back to FALSE after.
    void OnInit(CWnd* dialog);
    // The count in the edit with its spin's range; saving refuses a count outside the limits with the
    // framework's range message; loading enables the rows.
    void Exchange(CDataExchange* pDX, int nEditId, int nSpinId, int& count);
    // After a change of the edit: the rows for the number typed, when it is one within the limits.
    void OnCountChanged(int nEditId);
    void EnableRows(int count);

    const int m_nMinGenerations;
    const int m_nMaxGenerations;
    BOOL m_bInitialising = FALSE;

private:
    std::vector<std::vector<int>> m_rows;
    CWnd* m_pDialog = nullptr;
};
