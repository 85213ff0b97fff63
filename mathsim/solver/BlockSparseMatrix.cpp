#include "mathsim/solver/BlockSparseMatrix.h"

#include <algorithm>
#include <cmath>

Block3 Block3::Inverse() const
{
    const float* a = m;
    const float c00 = a[4] * a[8] - a[5] * a[7];
    const float c01 = a[5] * a[6] - a[3] * a[8];
    const float c02 = a[3] * a[7] - a[4] * a[6];
    const float det = a[0] * c00 + a[1] * c01 + a[2] * c02;
    const float trace = a[0] + a[4] + a[8];
    if (!(std::fabs(det) > 1e-30f) || !std::isfinite(det))
        return Identity(trace > 0.0f ? 3.0f / trace : 1.0f);
    Block3 r;
    const float inv = 1.0f / det;
    r.m[0] = c00 * inv;
    r.m[1] = (a[2] * a[7] - a[1] * a[8]) * inv;
    r.m[2] = (a[1] * a[5] - a[2] * a[4]) * inv;
    r.m[3] = c01 * inv;
    r.m[4] = (a[0] * a[8] - a[2] * a[6]) * inv;
    r.m[5] = (a[2] * a[3] - a[0] * a[5]) * inv;
    r.m[6] = c02 * inv;
    r.m[7] = (a[1] * a[6] - a[0] * a[7]) * inv;
    r.m[8] = (a[0] * a[4] - a[1] * a[3]) * inv;
    return r;
}

void BlockSparseMatrix::Build(const std::vector<std::vector<uint32_t>>& adjacency)
{
    const std::size_t n = adjacency.size();
    m_vRowStart.assign(n + 1, 0);
    m_vColumn.clear();
    m_vDiagonal.assign(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<uint32_t> row = adjacency[i];
        row.push_back(uint32_t(i));
        std::sort(row.begin(), row.end());
        row.erase(std::unique(row.begin(), row.end()), row.end());
        for (uint32_t c : row) {
            if (c == i)
                m_vDiagonal[i] = int64_t(m_vColumn.size());
            m_vColumn.push_back(c);
        }
        m_vRowStart[i + 1] = uint32_t(m_vColumn.size());
    }
    m_vBlock.assign(m_vColumn.size(), Block3());
}

int64_t BlockSparseMatrix::FindSlot(uint32_t row, uint32_t column) const
{
    if (row + 1 >= m_vRowStart.size())
        return -1;
    const auto begin = m_vColumn.begin() + m_vRowStart[row];
    const auto end = m_vColumn.begin() + m_vRowStart[row + 1];
    const auto it = std::lower_bound(begin, end, column);
    return it != end && *it == column ? int64_t(it - m_vColumn.begin()) : -1;
}

void BlockSparseMatrix::SetZero() { std::fill(m_vBlock.begin(), m_vBlock.end(), Block3()); }

void BlockSparseMatrix::Multiply(const std::vector<vec3>& x, std::vector<vec3>& y) const
{
    const int n = int(GetRowCount());
    y.resize(static_cast<std::size_t>(n));
#pragma omp parallel for schedule(static) if(n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        vec3 sum;
        for (uint32_t k = m_vRowStart[i]; k < m_vRowStart[i + 1]; ++k)
            sum += m_vBlock[k] * x[m_vColumn[k]];
        y[i] = sum;
    }
}

namespace {

double FilteredDot(const std::vector<vec3>& a, const std::vector<vec3>& b)
{
    const int n = int(a.size());
    double sum = 0.0;
#pragma omp parallel for reduction(+ : sum) schedule(static) if(n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i)
        sum += double(a[i].x) * b[i].x + double(a[i].y) * b[i].y + double(a[i].z) * b[i].z;
    return sum;
}

} // namespace

unsigned BlockSparseMatrix::SolveFiltered(const std::vector<vec3>& b, const std::vector<Block3>& filter,
                                          const std::vector<vec3>& z, unsigned maxIterations, float tolerance,
                                          std::vector<vec3>& dv, std::vector<vec3>& residual) const
{
    const int n = int(GetRowCount());
    std::vector<Block3> preconditioner(static_cast<std::size_t>(n));
#pragma omp parallel for schedule(static) if(n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i)
        preconditioner[i] = m_vBlock[std::size_t(m_vDiagonal[i])].Inverse();

    dv = z;
    std::vector<vec3> q;
    Multiply(dv, q);
    std::vector<vec3> r(static_cast<std::size_t>(n)), c(static_cast<std::size_t>(n)), s(static_cast<std::size_t>(n)), filteredB(static_cast<std::size_t>(n));
#pragma omp parallel for schedule(static) if(n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        r[i] = filter[i] * (b[i] - q[i]);
        filteredB[i] = filter[i] * b[i];
        c[i] = filter[i] * (preconditioner[i] * r[i]);
    }
    const double target = double(tolerance) * double(tolerance) *
                          std::max(FilteredDot(filteredB, filteredB), FilteredDot(r, r) * 1e-12);
    double delta = FilteredDot(r, c);
    unsigned iteration = 0;
    while (iteration < maxIterations && FilteredDot(r, r) > target && delta > 0.0) {
        Multiply(c, q);
#pragma omp parallel for schedule(static) if(n > kClothParallelThreshold)
        for (int i = 0; i < n; ++i)
            q[i] = filter[i] * q[i];
        const double curvature = FilteredDot(c, q);
        if (!(curvature > 0.0))
            break;
        const float alpha = float(delta / curvature);
#pragma omp parallel for schedule(static) if(n > kClothParallelThreshold)
        for (int i = 0; i < n; ++i) {
            dv[i] += c[i] * alpha;
            r[i] -= q[i] * alpha;
            s[i] = preconditioner[i] * r[i];
        }
        const double next = FilteredDot(r, s);
        const float beta = float(next / delta);
        delta = next;
#pragma omp parallel for schedule(static) if(n > kClothParallelThreshold)
        for (int i = 0; i < n; ++i)
            c[i] = filter[i] * (s[i] + c[i] * beta);
        ++iteration;
    }
    Multiply(dv, residual);
#pragma omp parallel for schedule(static) if(n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i)
        residual[i] -= b[i];
    return iteration;
}
