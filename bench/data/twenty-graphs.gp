# The twenty graphs of twenty-graphs.vlt (parameter a = 1) for gnuplot's png terminal.
set terminal png size 1281,801
set output ARG1
set samples 1281
set xrange [-8:8]
set yrange [-5:5]
set grid
set xzeroaxis
set yzeroaxis
unset key
a = 1
plot a*x**2/4, sin(a*x), x**3/10 - x, cos(2*x) + 1, 1/x, tan(x), floor(x), \
     sum [k=1:5] sin(k*x)/k, x/(x**2 - 1), exp(-x**2), sqrt(abs(x)), x**4/50 - x**2/2, \
     sin(x) + cos(3*x), log(abs(x)), (x + 1)*(x - 2)/(x - 3), 2*sin(x/2), abs(x) - 2, \
     floor(x + 0.5)/2, x**5/500, 1/(x**2 + 1)
