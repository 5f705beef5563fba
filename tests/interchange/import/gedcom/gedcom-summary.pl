#!/usr/bin/perl
# Prints what a GEDCOM reader of another make reads from a GEDCOM file: one line per individual, its
# name as genealogy programs show it (the surname's slashes gone, the given names and the surname joined
# with one blank), its sex, and its father's and mother's names, separated by "|", sorted. The GEDCOM
# import's cross-check test compares these lines with what the import imported.
use strict;
use warnings;
use Encode qw(decode);
use Gedcom;
use MARC::Charset qw(marc8_to_utf8);
use Unicode::Normalize qw(NFC);

# The reader gives the names of a file in ANSEL, code page 437 or Mac Roman as the file's bytes: they are
# read here in the set the header names (ANSEL as MARC-8, whose extended Latin set it is), composed, and
# printed in UTF-8.
my $set = "";
open(my $file, "<:raw", $ARGV[0]) or die "$ARGV[0]: $!";
while (<$file>) {
    if (/^\s*1\s+CHAR\s+(\S+)/) {
        $set = uc $1;
        last;
    }
}
close $file;
my %decoders = (
    ANSEL     => sub { marc8_to_utf8($_[0]) },
    IBMPC     => sub { decode("cp437", $_[0]) },
    MACINTOSH => sub { decode("MacRoman", $_[0]) },
);
my $decoder = $decoders{$set};

my $ged = Gedcom->new(gedcom_file => $ARGV[0], read_only => 1);
sub plain {
    my ($name) = @_;
    return "" unless defined $name;
    $name = NFC($decoder->($name)) if $decoder;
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
binmode STDOUT, $decoder ? ":encoding(UTF-8)" : ":raw";
print "$_\n" for sort @lines;
