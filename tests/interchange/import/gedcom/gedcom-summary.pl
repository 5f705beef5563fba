#!/usr/bin/perl
# Prints what a GEDCOM reader of another make reads from a GEDCOM file: one line per individual, its
# name as genealogy programs show it (the surname's slashes gone, the given names and the surname joined
# with one blank), its sex, and its father's and mother's names, separated by "|", sorted. The GEDCOM
# import's cross-check test compares these lines with what the import imported.
use strict;
use warnings;
use Gedcom;

my $ged = Gedcom->new(gedcom_file => $ARGV[0], read_only => 1);
sub plain {
    my ($name) = @_;
    return "" unless defined $name;
    $name =~ s{/}{ }g;
    $name =~ s/\s+/ /g;
    $name =~ s/^\s+|\s+$//g;
    return $name;
}
my @lines;
for my $i ($ged->individuals) {
    my ($father) = $i->father;
    my ($mother) = $i->mother;
    my $sex = $i->sex // "";
    push @lines, join("|", plain($i->name), ($sex eq "M" || $sex eq "F") ? $sex : "",
                      $father ? plain($father->name) : "", $mother ? plain($mother->name) : "");
}
binmode STDOUT;
print "$_\n" for sort @lines;
